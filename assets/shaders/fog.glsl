// Positions are relative to the camera, with the world's axes.
uniform vec3 fogColor;
// The fog's share of a colour is distance times x, plus y.
uniform vec2 fogRamp;

vec3 fogged(vec3 color, vec3 position) {
    return mix(color, fogColor, clamp(length(position) * fogRamp.x + fogRamp.y, 0.0, 1.0));
}
