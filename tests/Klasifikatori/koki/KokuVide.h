#pragma once
#include "Klasifikatori/koki/KlasifikatoraKoks.h"
#include "tests/testlib/BibliotekasVide.h"

// A tree's rows put straight into the database, and a tree window brought up as it is activated.
class KokuVide : public BibliotekasVide {
protected:
    int rinda(const QString& t, const QString& nos, int vecaks = 0) {
        return ievietot(QString("INSERT INTO %1 (GNOS, ISPARENT) VALUES (:G, :P)").arg(t),
                        {{"G", nos}, {"P", vecaks}});
    }
    static void aktivizet(TKlasifikatoraKoks* w) {
        struct Pieeja : TKlasifikatoraKoks {
            using TKlasifikatoraKoks::activated;
        };
        w->ensureCreated();
        static_cast<Pieeja*>(w)->activated();
    }
};
