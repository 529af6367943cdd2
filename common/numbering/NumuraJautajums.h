#pragma once
#include "common/numbering/PavadzimjuNumuri.h"

class QWidget;

// The duplicate-number question of PZNumursUnikals, asked in the shared question window, which is
// opened by name: registers that may not include the sales register's headers ask it through here.
PZNumuraIzvele JautatPZNumuruLoga(QWidget* owner);
