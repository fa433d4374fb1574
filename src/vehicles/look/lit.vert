// Light is worked out at the corners alone: the models are faceted, and software drawing pays for each pixel.
VARYING vec3 place;
VARYING vec3 color;
VARYING vec3 light;
VARYING vec2 paint;

const vec3 SUN = vec3(1.28, 1.1, 0.84);
const vec3 FROM_ABOVE = vec3(0.5, 0.55, 0.64);
const vec3 FROM_BELOW = vec3(0.3, 0.27, 0.23);

void MAIN()
{
    vec3 normal = normalize(NORMAL);
    vec3 toEye = normalize(CAMERA_POSITION - VERTEX);
    float sun = max(dot(normal, toSun), 0.0);
    float shine = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 14.0) * sun * _SmoothnessMultiplier;
    light = mix(FROM_BELOW, FROM_ABOVE, normal.y * 0.5 + 0.5) + SUN * sun + 0.16 * max(dot(normal, toEye), 0.0);

    vec3 surface = mix(COLOR.rgb, cover.rgb * UV0.y, cover.a * smoothstep(0.5, 0.75, normal.y));
    color = surface * light + SUN * shine * UV0.y;

    // Far things fade into the sky, and the sky is a dome far enough away to be nothing else.
    float height = clamp(normalize(VERTEX).y * 4.5, 0.0, 1.0);
    vec3 horizon = mix(sky.rgb, vec3(1.0, 0.86, 0.62) * max(sky.r, max(sky.g, sky.b)), 0.7) * 1.25;
    float haze = pow(clamp((length(VERTEX) - 8.0) / 280.0, 0.0, 1.0), 0.8);
    color = mix(color, mix(horizon, sky.rgb, height), haze);

    place = VERTEX;
    paint = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    if (showsThrough)
        POSITION.z = 0.001 * POSITION.w;
}
