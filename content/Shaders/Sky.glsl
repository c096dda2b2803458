// A gradient that rises out of the fog, with two banks of round clouds along the horizon.
// The palette: 0 low in the sky, 1 overhead, 2 the clouds.

// The height of a bank's outline: two rows of arcs, which close on themselves around the horizon.
float Billows(float turn, float count) {
  vec2 across = fract(turn * vec2(count, count * 0.4 + 1.0)) * 2.0 - 1.0;
  vec2 arcs = sqrt(1.0 - 0.9 * across * across);
  return (arcs.x + 2.2 * arcs.y) / count;
}

vec4 Shade() {
  vec3 way = normalize(position - Eye());
  float turn = atan(way.x, way.z) / 6.2831853;
  vec3 sky = mix(palette[0].rgb, palette[1].rgb, smoothstep(0.1, 0.55, way.y));

  float farBank = 0.07 + 1.5 * Billows(turn + Seconds() * 0.0006, 75.0) - way.y;
  float nearBank = 0.03 + 1.5 * Billows(turn - Seconds() * 0.001 + 0.37, 100.0) - way.y;
  sky = mix(sky, palette[2].rgb, 0.45 * smoothstep(0.0, 0.004, farBank));
  sky = mix(sky, palette[2].rgb, 0.8 * smoothstep(0.0, 0.004, nearBank));
  return vec4(mix(FogColor(), sky, smoothstep(0.0, 0.1, way.y)), 1.0);
}
