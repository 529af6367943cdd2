#pragma once
// The session's short forms: each calls the value form of common/ with the session's connection and
// signed-in user. Windows include the header of the concept they use.
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
