/// One cell of the marching-squares grid: four corner nodes and the four edge points between
/// them. Edge points belong to the corner nodes, so neighbouring cells share them.
#pragma once

#include "game/drawing/node.h"

namespace HC {

class Square {
  public:
    /// The corners are owned by the grid and outlive the square.
    Square(ControlNode* topLeft, ControlNode* topRight, ControlNode* bottomRight,
           ControlNode* bottomLeft)
        : _topLeft(topLeft),
          _topRight(topRight),
          _bottomRight(bottomRight),
          _bottomLeft(bottomLeft),
          _configuration((topLeft->active() ? 8 : 0) + (topRight->active() ? 4 : 0) +
                         (bottomRight->active() ? 2 : 0) + (bottomLeft->active() ? 1 : 0)) {}

    ControlNode* topLeft() const { return _topLeft; }
    ControlNode* topRight() const { return _topRight; }
    ControlNode* bottomRight() const { return _bottomRight; }
    ControlNode* bottomLeft() const { return _bottomLeft; }
    Node* centreTop() const { return &_topLeft->right(); }
    Node* centreRight() const { return &_bottomRight->above(); }
    Node* centreBottom() const { return &_bottomLeft->right(); }
    Node* centreLeft() const { return &_bottomLeft->above(); }
    /// 8 top left, 4 top right, 2 bottom right, 1 bottom left: the sum of the solid corners.
    int configuration() const { return _configuration; }

  private:
    ControlNode* _topLeft;
    ControlNode* _topRight;
    ControlNode* _bottomRight;
    ControlNode* _bottomLeft;
    int _configuration;
};

}  // namespace HC
