VARYING vec3 place;
VARYING vec3 color;
VARYING vec3 light;
VARYING vec2 paint;

void MAIN()
{
    float behindEdge = _ProgressEdge - dot(place, _ProgressDirection);
    if (behindEdge < 0.0)
        discard;

    vec3 surface = color;
    if (_CamouflageToggle) {
        // A slanted projection reaches the top, the sides and the ends with one look-up.
        vec2 spot = vec2(place.z + 0.7 * place.y, place.x - 0.7 * place.y) / _CamouflageSize;
        vec3 pattern = textureLod(_TextureCamouflage, spot, 0.0).rgb;
        surface = mix(surface, pattern * pattern * light * paint.y * 0.8, paint.x);
    }

    // The edge smoulders while the part is unfinished, and flares with each purchase.
    vec3 glow = _ProgressGlowColor.rgb;
    float width = _ProgressTransitionSize * (1.0 + 3.0 * _ProgressGlowStrength);
    float heat = max(1.0 - behindEdge / width, 0.0);
    surface = mix(surface, glow * 1.3, heat * heat) + vec3(0.4, 0.4, 0.15) * smoothstep(0.75, 0.95, heat);

    // Inner faces show only through the cut. Drawn flat, they close it like hot metal.
    if (!gl_FrontFacing)
        surface = glow * (0.8 + 0.7 * _ProgressGlowStrength) + vec3(0.1, 0.14, 0.0) * heat;

    // The last stage lights up the whole part.
    surface += glow * _ProgressGlowStrength * (_ProgressAmount < 1.0 ? 0.12 : 0.9);
    FRAGCOLOR = vec4(sqrt(surface), 1.0);
}
