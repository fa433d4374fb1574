VARYING vec3 place;
VARYING vec3 light;

void MAIN()
{
    if (dot(place, _ProgressDirection) < _ProgressEdge)
        discard;
    FRAGCOLOR = vec4(tint.rgb * light.g, 1.0) * tint.a;
}
