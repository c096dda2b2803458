// Plates of crust adrift on a molten sea. The palette runs from the hottest to the coldest:
// 0 the seams' cores, 1 the melt, 2 the melt where it cools, 3 a plate's edge, 4 its middle.
// Where a mesh is darker than white, the crust melts away.

const float kCellsPerUnit = 0.33;
const vec2 kCellStride = vec2(0.75488, 0.56984);  // Gives cells numbers that never fall into a pattern.

// About -1 to 1, smooth, and cheaper than a sine.
vec2 Swell(vec2 x) {
  vec2 saw = abs(fract(x) * 2.0 - 1.0);
  return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

// How far the point is inside its cell, with the cell's corners rounded off.
float DepthInCell(vec2 point) {
  float cell = dot(floor(point), kCellStride);
  vec2 toCorner = 0.1 - fract(point);
  vec3 nearest = vec3(8.0);
  for (int i = 0; i < 9; ++i) {
    vec2 over = vec2(i % 3 - 1, i / 3 - 1);
    float seed = fract(cell + dot(over, kCellStride)) - 0.5;
    vec2 way = toCorner + over + 0.8 * fract(seed * seed * vec2(93.0, 157.0));
    float far = dot(way, way);
    nearest = vec3(min(nearest.x, far), clamp(vec2(far), nearest.xy, nearest.yz));
  }
  nearest = sqrt(nearest);
  vec2 edges = nearest.yz - nearest.x;
  float corner = max(1.0 - (edges.y - edges.x) / 0.4, 0.0);
  return edges.x - 0.1 * corner * corner;
}

vec4 Shade() {
  float time = Seconds();
  vec2 place = position.xz + vec2(0.07, 0.16) * time;
  place += 0.22 * Swell(place.yx * 0.19 + time * 0.08);
  vec2 tides = Swell(vec2(place.x * 0.047 + place.y * 0.021, place.y * 0.039 - place.x * 0.026) + time * 0.012);
  float heat = 0.5 + 0.25 * (tides.x + tides.y);

  float depth = DepthInCell(place * kCellsPerUnit) * (0.15 + 0.85 * color.g);
  float blur = 0.009 + abs(position.z - Eye().z) * 0.0008;
  float shore = mix(0.05, 0.5, heat * heat) + 0.8 * (1.0 - color.g) * (1.0 - color.g);
  float pulse = Swell(vec2(time * 0.3 + heat * 2.0)).x;

  vec3 melt = mix(palette[1].rgb, palette[2].rgb, smoothstep(0.0, shore, depth));
  melt = mix(palette[0].rgb, melt, smoothstep(-0.16, 0.02 + 0.1 * heat + 0.03 * pulse, depth));
  vec3 plate = mix(palette[3].rgb, palette[4].rgb, smoothstep(0.0, 0.3, depth - shore) * (1.0 - 0.6 * heat));
  vec3 sea = mix(melt, plate, smoothstep(-blur, blur, depth - shore));

  // Far off, the pattern would only flicker and draw the eye.
  return vec4(mix(sea, palette[2].rgb, clamp(haze * 1.5, 0.0, 0.8)), 1.0);
}
