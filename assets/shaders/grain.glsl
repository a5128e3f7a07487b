// From 0 to 1, with no visible relation between neighbouring cells.
float grainAt(uvec3 cell) {
    uint bits = cell.x * 0x9e3779b1u ^ cell.y * 0x85ebca77u ^ cell.z * 0xc2b2ae3du;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    return float(int(bits >> 8)) / 16777216.0;
}
