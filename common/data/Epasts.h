#pragma once
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A well-formed single address: no blanks, no second "@", nothing the mailto scheme or a mail header
// would read as a further field or recipient.
inline bool DerigaAdrese(const QString& adrese) {
    static const QRegularExpression forma(QStringLiteral(
        R"(^[^\s@?&%#,;:<>"()\[\]\\/]+@[^\s@?&%#,;:<>"()\[\]\\/]+\.[^\s@?&%#,;:<>"()\[\]\\/.]+$)"));
    return forma.match(adrese).hasMatch();
}

// The service mail: the stock jobs report their progress through it. The e-mail
// sender fills the real one in; until then (and in tests) a replacement stands in.
struct IServisaEpasts {
    virtual ~IServisaEpasts() = default;
    // 1 sent; negative on failure (the sender reports its own failures).
    virtual int SendEMail(const QString& pielikums1, const QString& teksts, const QString& adresati,
                          const QString& pielikums2, const QString& tema) = 0;
    // The same letter, its failure's message handed back in `zina` in place of a box of the sender's own,
    // for a caller that sums several letters up in one message. A sender without messages sends as above.
    virtual int SendEMailKlusi(const QString& pielikums1, const QString& teksts, const QString& adresati,
                               const QString& pielikums2, const QString& tema, QString& zina) {
        zina.clear();
        return SendEMail(pielikums1, teksts, adresati, pielikums2, tema);
    }
};

// Sends nothing; answers -6 (the sender is not there).
struct NeSutitEpastu : IServisaEpasts {
    int SendEMail(const QString&, const QString&, const QString&, const QString&, const QString&) override {
        return -6;
    }
};

// Keeps every mail it was asked to send, for tests.
struct IerakstitEpastu : IServisaEpasts {
    struct Vestule {
        QString adresati, tema, teksts;
    };
    QList<Vestule> vestules;
    int SendEMail(const QString&, const QString& teksts, const QString& adresati, const QString&,
                  const QString& tema) override {
        vestules.push_back({adresati, tema, teksts});
        return 1;
    }
    QStringList teksti() const {
        QStringList t;
        for (const auto& v : vestules)
            t << v.teksts;
        return t;
    }
};

// The mail sender in use; never null.
inline IServisaEpasts*& ServisaEpastsVieta() {
    static NeSutitEpastu nekas;
    static IServisaEpasts* p = &nekas;
    return p;
}
inline IServisaEpasts& ServisaEpasts() {
    return *ServisaEpastsVieta();
}
// Replaces the sender (nullptr restores the stand-in). Not owned.
inline void IestatitServisaEpastu(IServisaEpasts* e) {
    static NeSutitEpastu nekas;
    ServisaEpastsVieta() = e ? e : &nekas;
}
