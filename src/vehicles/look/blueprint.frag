VARYING vec3 place;
VARYING vec3 light;

// Lies over the whole picture, so that work deep inside the vehicle is seen: what is still missing in blue,
// and what stands by its glow alone.
void MAIN()
{
    float behindEdge = _ProgressEdge - dot(place, _ProgressDirection);
    float heat = 0.45 * max(1.0 - behindEdge / _ProgressTransitionSize, 0.0) + 0.1 * _ProgressGlowStrength;
    FRAGCOLOR = behindEdge < 0.0 ? vec4(tint.rgb * light.g, 1.0) * tint.a
                                 : vec4(sqrt(_ProgressGlowColor.rgb), 1.0) * heat;
}
