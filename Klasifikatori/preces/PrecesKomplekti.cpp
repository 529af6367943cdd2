/*
 * Converts the components of a kit between two text forms: a padded list line with five bars for
 * display, and a shorter stored line with key, quantity and price. Reading takes only key,
 * quantity and price from the stored text and looks up article and name in N_KLPREC, so these
 * follow the goods item as it is now. Writing cuts the pieces back out by counting bars, so both
 * directions depend on the values holding no bar of their own. KomplektaRinda cuts long values
 * silently; a caller that must not lose digits asks KomplektaRindasKluda first.
 */
#include "Klasifikatori/preces/PrecesKomplekti.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"

namespace {

constexpr int kmpArtikuls = 13, kmpAtslega = 8, kmpNosaukums = 40, kmpSkaits = 6, kmpCena = 6;

// Cuts before padding, because leftJustified alone would let a longer text through and push the
// later columns aside.
QString kmpVieta(const QString& t, int platums) {
    return t.left(platums).leftJustified(platums, QLatin1Char(' '));
}

// The text between the n-th and the next bar (n from 1); null when the line has fewer bars.
QString kmpStarpa(const QString& rinda, int n) {
    // Starting at -1 makes the first search begin at position 0. A piece needs its closing bar
    // too: in "| 12 | 3 |" n = 2 gives " 3 " and n = 3 gives null.
    int sak = -1;
    for (int i = 0; i < n; ++i) {
        sak = rinda.indexOf(QLatin1Char('|'), sak + 1);
        if (sak < 0) return {};
    }
    const int beigas = rinda.indexOf(QLatin1Char('|'), sak + 1);
    if (beigas < 0) return {};
    return rinda.mid(sak + 1, beigas - sak - 1);
}

// Position of the n-th bar, or -1. The loop must stop at the first miss, since p + 1 would then be
// 0 and the search would start over from the beginning.
int kmpStabs(const QString& rinda, int n) {
    int p = -1;
    for (int i = 0; i < n && (p = rinda.indexOf(QLatin1Char('|'), p + 1)) >= 0; ++i) {
    }
    return p;
}

} // namespace

QString KomplektaRinda(const QString& atslega, const QString& artikuls, const QString& cena,
                       const QString& skaits, const QString& nosaukums) {
    const QString sk = QStringLiteral(" | ");
    QString a = artikuls, n = nosaukums;
    a.replace(QLatin1Char('|'), QLatin1Char('/'));
    n.replace(QLatin1Char('|'), QLatin1Char('/'));
    return kmpVieta(a, kmpArtikuls) + sk + kmpVieta(atslega.trimmed(), kmpAtslega) + sk +
           kmpVieta(n, kmpNosaukums) + sk + kmpVieta(skaits.trimmed(), kmpSkaits) + sk +
           kmpVieta(cena.trimmed(), kmpCena) + sk;
}

QString KomplektaRindasKluda(const QString& atslega, const QString& skaits, const QString& cena) {
    const auto garums = [](const QString& ko, const QString& t, int platums) -> QString {
        if (t.trimmed().size() <= platums) return {};
        return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("KomplektaGarums1"),
                             QStringLiteral("Komplekta %1 \"%2\" ir par garu (ne vairāk kā %3 zīmes) !!!"))
            .arg(ko, t.trimmed())
            .arg(platums);
    };
    // The first problem found wins, in the order key, quantity, price. Lengths are measured on the
    // trimmed text because KomplektaRinda trims before it pads.
    QString k = garums(QStringLiteral("preces atslēga"), atslega, kmpAtslega);
    if (k.isEmpty()) k = garums(QStringLiteral("skaits"), skaits, kmpSkaits);
    if (k.isEmpty()) k = garums(QStringLiteral("cena"), cena, kmpCena);
    // a bar would move the pieces a reader takes
    if (k.isEmpty() && (atslega + skaits + cena).contains(QLatin1Char('|')))
        k = TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("KomplektaGarums2"),
                          QStringLiteral("Komplekta skaitā un cenā nedrīkst būt zīme \"|\" !!!"));
    return k;
}

QString KomplektiTeksts(const QStringList& rindas) {
    QString t;
    for (const QString& r : rindas) {
        // In a line from KomplektaRinda the bars stand at 14, 25, 68, 77 and 86. The first piece
        // runs from bar 1 to bar 2; the other two start after a bar and reach one character past
        // the next, so the space at 78 is taken twice and the price has two spaces before it. The
        // name between bars 2 and 3 is not stored.
        const int s1 = kmpStabs(r, 1), s2 = kmpStabs(r, 2), s3 = kmpStabs(r, 3), s4 = kmpStabs(r, 4),
                  s5 = kmpStabs(r, 5);
        if (s5 < 0) continue;
        t += r.mid(s1, s2 - s1 + 1) + r.mid(s3 + 1, s4 - s3 + 1) + r.mid(s4 + 1, s5 - s4 + 1) +
             QLatin1Char('\n');
    }
    return t;
}

std::optional<KomplektaPrece> MekletKomplektaPreci(db::Connection& c, const QString& artikuls) {
    db::Query q(
        c, QStringLiteral("SELECT ISN, GNOS, ARTIKULS FROM N_KLPREC WHERE ARTIKULS=:A OR ARTIKULS2=:A OR "
                          "ARTIKULS3=:A OR ARTIKULS4=:A OR ARTIKULS5=:A OR ARTIKULS6=:A OR ARTIKULS7=:A "
                          "ORDER BY ISN"));
    // One value fills all seven places of :A. When several goods match, the lowest ISN is
    // returned.
    q.setParam(u"A", artikuls.left(25));
    q.open();
    if (q.eof()) return std::nullopt;
    return KomplektaPrece{q.field(0).asInt64(), q.field(1).asString(), q.field(2).asString()};
}

KomplektuSaraksts KomplektuRindas(db::Connection& c, const QString& komplekti) {
    KomplektuSaraksts s;
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS, ARTIKULS FROM N_KLPREC WHERE ISN=:ISN"));
    for (const QString& rinda : komplekti.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool ok = false;
        // A line with too few bars gives a null piece, which fails the number conversion below and
        // ends the reading just as a non-numeric key does.
        const QString atslega = kmpStarpa(rinda, 1).trimmed();
        const qint64 isn = atslega.toLongLong(&ok);
        if (!ok) {
            s.kluda = TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("tabKomplektiShow1"),
                                    QStringLiteral("Komplekta rindā nav derīgas preces atslēgas: \"%1\" !!!"))
                          .arg(atslega);
            break;
        }
        q.setParam(u"ISN", isn);
        q.open();
        // a component whose goods item is gone is left out
        if (!q.eof() && q.field(0).asInt64() > 0)
            s.rindas << KomplektaRinda(QString::number(isn), q.field(2).asString(), kmpStarpa(rinda, 3),
                                       kmpStarpa(rinda, 2), q.field(1).asString());
        // The same prepared query serves every component, so it is closed before the next key is
        // set.
        q.close();
    }
    return s;
}
