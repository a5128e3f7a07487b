in vec2 vUv;
out vec4 result;

uniform sampler2D picture;
// The colours of the light that the red, green and blue channels hold.
uniform mat3 channelColors;

void main() {
    result = vec4(channelColors * textureLod(picture, vUv, 0.0).rgb, 1.0);
}
