#include "sesija/Sesija.h"
