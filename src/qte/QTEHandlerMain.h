#pragma once

#include "qte/QTEHandler.h"

namespace Kestrune::QTE {

// The handler the hunt, the battle's action player and the hunt tutorials hold.
class QTEHandlerMain : public QTEHandler {};

}  // namespace Kestrune::QTE
