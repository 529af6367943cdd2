#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
}

// ---- kits: the components of a goods item, stored in N_KLPREC.KOMPLEKTI ----

// One component's line of the kits list: article (13), key (8), name (40), quantity (6) and price (6),
// each cut or padded, each followed by " | ". A "|" inside the article or name is shown as "/", so
// the bars stay where the stored form takes its pieces.
QString KomplektaRinda(const QString& atslega, const QString& artikuls, const QString& cena,
                       const QString& skaits, const QString& nosaukums);
// The message that refuses a component whose key, quantity or price text is longer than its place
// in the line (nothing is cut); empty when it fits.
QString KomplektaRindasKluda(const QString& atslega, const QString& skaits, const QString& cena);
// The stored text of the list's lines: "| key | qty |  price | " and a line feed for each.
QString KomplektiTeksts(const QStringList& rindas);

// The goods whose article 1 … 7 equals the typed one (cut to 25): its key and name.
struct KomplektaPrece {
    qint64 isn = 0;
    QString gnos, artikuls;
};
std::optional<KomplektaPrece> MekletKomplektaPreci(db::Connection& c, const QString& artikuls);

// The stored components as list lines, a vanished goods item left out. A key that is no whole
// number stops the reading: the lines before it and the message.
struct KomplektuSaraksts {
    QStringList rindas;
    QString kluda;
};
KomplektuSaraksts KomplektuRindas(db::Connection& c, const QString& komplekti);
