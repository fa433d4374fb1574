VARYING vec2 corner;

void MAIN()
{
    FRAGCOLOR = vec4(sqrt(tint.rgb), 1.0) * tint.a * (1.0 - smoothstep(0.3, 1.0, dot(corner, corner)));
}
