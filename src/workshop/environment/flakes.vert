VARYING vec2 corner;

void MAIN()
{
    // Every pace fits a whole number of times into the 600 seconds after which the time wraps.
    float pace = floor(60.0 + 50.0 * fract(VERTEX.x * 37.0)) / 600.0;
    float sway = time * 6.2831853 / 5.0 + VERTEX.z * 90.0;
    vec3 place = vec3(VERTEX.x, fract(VERTEX.y - time * pace) * 0.8, VERTEX.z);
    place.xz += 0.015 * vec2(sin(sway), cos(sway + VERTEX.x * 50.0));

    vec4 seen = VIEW_MATRIX * vec4(place * reach, 1.0);
    // A flake that passes the lens must not fill the view.
    seen.xy += UV0 * size * min(reach * 0.005, -seen.z * 0.008);
    corner = UV0;
    POSITION = PROJECTION_MATRIX * seen;
}
