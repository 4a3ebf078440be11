/// A triangle of the surface mesh, by vertex index.
#pragma once

namespace HC {

class Triangle {
  public:
    Triangle() = default;
    Triangle(int a, int b, int c) : _vertices{a, b, c} {}

    int vertexIndexA() const { return _vertices[0]; }
    int vertexIndexB() const { return _vertices[1]; }
    int vertexIndexC() const { return _vertices[2]; }
    /// The i-th of the three indices (0 = A, 1 = B, 2 = C).
    int operator[](int i) const { return _vertices[i]; }
    bool Contains(int vertexIndex) const {
        return _vertices[0] == vertexIndex || _vertices[1] == vertexIndex ||
               _vertices[2] == vertexIndex;
    }

  private:
    int _vertices[3] = {-1, -1, -1};
};

}  // namespace HC
