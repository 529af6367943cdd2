#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The windows that send orders to their clients: e-mail and WhatsApp (the invoice senders). They belong to
// later subsystems, which fill them in at start-up; until then there are none and the register's sending
// items stay disabled.
struct IPasutijumuDokumentuSutitaji {
    enum Kanals { Epasts = 1, Whatsapp = 2 };
    virtual ~IPasutijumuDokumentuSutitaji() = default;
    // The sender window for one order (source kind 2, an order), shown modally.
    virtual void Radit(Kanals k, int pasutijums, const QString& rinduKartiba) = 0;
    // The sender's preparation and send steps without its window; the error text, empty when sent.
    virtual QString Sutit(Kanals k, int pasutijums, const QString& rinduKartiba) = 0;
    // Why the user may send no order at all (the sent mark refused), empty when they may.
    virtual QString Atteikums() const { return {}; }
    // The order as the clerk finds it in the register: its number.
    virtual QString Numurs(int pasutijums) const { return QString::number(pasutijums); }
};

// Keeps what it was asked ("Radit 1 12", "Sutit 2 12"); `kludas` by order key, for tests.
struct IerakstitDokumentuSutisanu : IPasutijumuDokumentuSutitaji {
    QStringList darbi;
    std::function<QString(int)> kluda;
    QString atteikums;
    QString Atteikums() const override { return atteikums; }
    void Radit(Kanals k, int p, const QString&) override {
        darbi << QStringLiteral("Radit %1 %2").arg(k).arg(p);
    }
    QString Sutit(Kanals k, int p, const QString&) override {
        darbi << QStringLiteral("Sutit %1 %2").arg(k).arg(p);
        return kluda ? kluda(p) : QString();
    }
};

inline IPasutijumuDokumentuSutitaji*& DokumentuSutitajiVieta() {
    static IPasutijumuDokumentuSutitaji* p = nullptr;
    return p;
}
// Null while no sender subsystem has landed. Not owned.
inline IPasutijumuDokumentuSutitaji* DokumentuSutitaji() {
    return DokumentuSutitajiVieta();
}
inline void IestatitDokumentuSutitajus(IPasutijumuDokumentuSutitaji* s) {
    DokumentuSutitajiVieta() = s;
}

// Sends the marked orders through `k`: one order opens the sender's window, several are sent
// without it, one order's failure not keeping the next from going, and the failures told at the end
// in one message, each order by its number. False (with the message) when nothing is marked.
bool SutitPasutijumus(IPasutijumuDokumentuSutitaji& s, IPasutijumuDokumentuSutitaji::Kanals k,
                      const std::vector<qint64>& iezimetie, const QString& rinduKartiba,
                      const std::function<void(const QString&)>& zinot);
