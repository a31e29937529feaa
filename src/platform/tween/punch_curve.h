#pragma once

namespace platform {

// The shape of a punch: the fraction of the punch vector by which the value stands off its
// start at progress `u` (0..1). The value swings `vibrato` times in all, alternately out
// and back, each swing a half sine; the swings shrink linearly to nothing, and a swing back
// past the start goes `elasticity` (0..1) times as far as an outward swing would there.
// So the first swing peaks at exactly 1, and the value is back at the start at the end.
float PunchOffset(float u, int vibrato, float elasticity);

}  // namespace platform
