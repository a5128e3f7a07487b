in vec3 vPosition;
in vec2 vUv;
in vec4 vColor;
out vec4 result;

uniform sampler2D picture;

void main() {
    result = vColor;
#if TEXTURED
    result *= texture(picture, vUv);
#endif
#if FOGGED
    result.rgb = fogged(result.rgb, vPosition);
#endif
}
