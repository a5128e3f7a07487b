layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 placement;
uniform mat4 viewProjection;

out vec3 vPosition;
out vec2 vUv;
out vec4 vColor;

void main() {
    vPosition = (placement * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(vPosition, 1.0);
    vUv = uv;
    vColor = color;
}
