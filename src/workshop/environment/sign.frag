VARYING vec2 spot;

void MAIN()
{
    FRAGCOLOR = vec4(texture(face, vec2(spot.x, 1.0 - spot.y)).rgb, 1.0);
}
