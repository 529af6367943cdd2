#pragma once
// The session's short forms: each calls the value form of common/ with the session's connection and
// signed-in user.
