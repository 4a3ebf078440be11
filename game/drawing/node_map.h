/// The node values of a drawable region: a W × H grid of floats, 1 solid and 0 empty.
#pragma once

#include <cstddef>
#include <vector>

namespace HC {

/// Stored column by column (x outer, y inner), the order in which cuts and builds walk it.
class NodeMap {
  public:
    NodeMap() = default;
    NodeMap(int width, int height, float value = 0.0f)
        : _width(width < 0 ? 0 : width),
          _height(height < 0 ? 0 : height),
          _values(static_cast<size_t>(_width) * static_cast<size_t>(_height), value) {}

    /// Makes the map width × height with every value `value`, reusing its storage.
    void Assign(int width, int height, float value) {
        _width = width < 0 ? 0 : width;
        _height = height < 0 ? 0 : height;
        _values.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), value);
    }

    int width() const { return _width; }
    int height() const { return _height; }
    float operator()(int x, int y) const { return _values[Index(x, y)]; }
    float& operator()(int x, int y) { return _values[Index(x, y)]; }
    /// The values of column x (y = 0 … height − 1).
    const float* column(int x) const { return _values.data() + Index(x, 0); }
    float* column(int x) { return _values.data() + Index(x, 0); }

  private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
    }

    int _width = 0;
    int _height = 0;
    std::vector<float> _values;
};

}  // namespace HC
