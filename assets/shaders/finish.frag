in vec2 vUv;
out vec4 result;

uniform sampler2D picture;
// Saturation, contrast, gain and lift together.
uniform mat4 grade;
uniform float vignette;
// The strength, and the frame's number.
uniform vec2 grain;

void main() {
    vec3 color = textureLod(picture, vUv, 0.0).rgb;
#if GRADED
    vec2 offCentre = vUv - 0.5;
    float corner = dot(offCentre, offCentre) * 2.0;
    color = (grade * vec4(color, 1.0)).rgb * (1.0 - vignette * corner);
    color += (grainAt(uvec3(ivec3(gl_FragCoord.xy, grain.y))) - 0.5) * grain.x;
#endif
    result = vec4(color, 1.0);
}
