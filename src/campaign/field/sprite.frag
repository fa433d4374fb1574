#version 440

layout(location = 0) in vec2 place;
layout(location = 1) in float shade;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D atlas;

// The atlas is premultiplied, so one factor fades a sprite.
void main()
{
    fragColor = texture(atlas, place) * shade;
}
