#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 atlasPlace;
layout(location = 2) in float opacity;

layout(location = 0) out vec2 place;
layout(location = 1) out float shade;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main()
{
    place = atlasPlace;
    shade = opacity * qt_Opacity;
    gl_Position = qt_Matrix * position;
}
