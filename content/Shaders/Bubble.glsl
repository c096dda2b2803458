// A force field: clear in the middle and bright at the edge, with bands that climb it.
vec4 Shade() {
  float edge = 1.0 - abs(dot(normalize(normal), normalize(Eye() - position)));
  float band = smoothstep(0.7, 1.0, sin(position.y * 9.0 - Seconds() * 6.0));
  return vec4(mix(color.rgb, vec3(1.0), edge * edge * edge), color.a * (0.08 + 1.3 * edge * edge + 0.14 * band));
}
