VARYING vec3 color;

void MAIN()
{
    FRAGCOLOR = vec4(sqrt(color), 1.0);
}
