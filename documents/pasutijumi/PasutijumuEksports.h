#pragma once
#include <QDate>
#include "platform/core/Clock.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// The senders of orders to the exchange service and the EDI operators. The register only routes:
// each sender writes and transmits the order, keeps its own peer settings and passwords, and marks
// the order as sent. Until a sender's subsystem fills it in at start-up, a stand-in sends nothing.
struct IPasutijumuSutitaji {
    virtual ~IPasutijumuSutitaji() = default;
    virtual void Dravex(int pasutijums) = 0;
    virtual void Edisoft(int pasutijums, const QString& katalogs, int formats) = 0;
    // The sender's error text, empty when it went through.
    virtual QString Telema(int pasutijums) = 0;
};

struct NeSutitPasutijumus : IPasutijumuSutitaji {
    void Dravex(int) override {}
    void Edisoft(int, const QString&, int) override {}
    QString Telema(int) override { return {}; }
};

// Keeps every sending it was asked for ("Dravex 12", "Edisoft 12 folder 3", "Telema 12"), for tests.
struct IerakstitPasutijumuSutisanu : IPasutijumuSutitaji {
    QStringList sutitie;
    QString telemasKluda;
    void Dravex(int p) override { sutitie << QStringLiteral("Dravex %1").arg(p); }
    void Edisoft(int p, const QString& k, int f) override {
        sutitie << QStringLiteral("Edisoft %1 %2 %3").arg(p).arg(k).arg(f);
    }
    QString Telema(int p) override {
        sutitie << QStringLiteral("Telema %1").arg(p);
        return telemasKluda;
    }
};

inline IPasutijumuSutitaji*& PasutijumuSutitajiVieta() {
    static NeSutitPasutijumus nekas;
    static IPasutijumuSutitaji* p = &nekas;
    return p;
}
inline IPasutijumuSutitaji& PasutijumuSutitaji() {
    return *PasutijumuSutitajiVieta();
}
// Replaces the senders (nullptr restores the stand-in). Not owned.
inline void IestatitPasutijumuSutitajus(IPasutijumuSutitaji* s) {
    static NeSutitPasutijumus nekas;
    PasutijumuSutitajiVieta() = s ? s : &nekas;
}

// The questions and messages of an export run.
struct EksportaSaskarne {
    std::function<void(const QString&)> zinot;
    std::function<bool(const QString& teksts, const QString& virsraksts)> jautat;
    // The Edisoft order folder; read at most once per run. Default: the registry's.
    std::function<QString()> edisoftKatalogs;
    QDate sodiena = core::today();
};

// Sends the marked orders, each to the partner its client's exchange format names, after the
// permission, sent-already and date checks and the user's question. True when the run went to its
// end (the list is then refreshed); a rejection that ends the run answers false.
bool EksportetPasutijumus(db::Connection& c, const std::vector<qint64>& iezimetie, const QString& lietotajs,
                          IPasutijumuSutitaji& sutitaji, const EksportaSaskarne& s);
