VARYING vec2 spot;

const float TURN = 6.2831853;
const float SLAB = 2.0;
const vec3 SUNLIGHT = vec3(1.42, 1.33, 1.18);
const vec3 SHADOW = vec3(0.2, 0.22, 0.29);
const vec3 WHITE = vec3(0.66, 0.64, 0.56);
const vec3 BLACK = vec3(0.045, 0.045, 0.04);

// How much of a pixel a painted line covers.
float Line(float away, float halfWidth, float pixel)
{
    return clamp((halfWidth - abs(away)) / pixel + 0.5, 0.0, min(1.0, 2.0 * halfWidth / pixel));
}

void MAIN()
{
    vec2 cell = vec2(spot.x, 1.0 - spot.y);
    vec2 place = (cell * 2.0 - 1.0) * extent;
    float radius = length(place);
    if (radius > extent)
        discard;

    vec2 pixel = fwidth(place) + 1e-5;
    vec2 joint = abs(fract(place / SLAB) - 0.5) * SLAB - 0.5 * SLAB;
    vec2 slab = floor(place / SLAB);
    float tone = fract(dot(slab, vec2(0.37, 0.61)) + slab.x * slab.y * 0.23);
    // A white ground is dimmed, or it would burn out in the sun.
    vec3 color = ground.rgb * inversesqrt(1.0 + 1.6 * ground.g * ground.g) * 1.07 * (0.93 + 0.14 * tone);
    color *= 1.0 - 0.42 * max(Line(joint.x, 0.014, pixel.x), Line(joint.y, 0.014, pixel.y));

    // The work circle fills as the vehicle is built.
    float ring = radius / circleRadius - 1.0;
    float ringPixel = fwidth(ring) + 1e-5;
    float around = fract(atan(place.x, place.y) / TURN + 0.04);
    float segment = smoothstep(0.03, 0.07, 0.5 - abs(fract(around * 50.0) - 0.5));
    vec3 fill = around < progress ? paint.rgb * 0.75 : color * 0.42;
    color *= ring < 0.0 ? 0.86 : 1.0;
    color = mix(color, mix(BLACK, fill, segment), Line(ring, 0.042, ringPixel));
    color = mix(color, WHITE, 0.85 * Line(abs(ring) - 0.055, 0.008, ringPixel));

    vec3 here = textureLod(shade, cell, 0.0).rgb;
    float thrown = textureLod(shade, cell + toSun.xz * 0.17 * circleRadius / extent, 0.0).r;
    float shadow = min(0.6 * here.r + 0.7 * thrown + 0.9 * here.g, 1.0);
    color *= 0.8 + 0.4 * here.b;
    vec3 light = SUNLIGHT * (1.0 - 0.3 * smoothstep(0.2, 0.9, radius / extent));
    FRAGCOLOR = vec4(sqrt(color * mix(light, SHADOW, shadow)), 1.0);
}
