/*
 * Moves posting accounts between the account sets in O_ATGRKONTI, the headers of returns and their
 * printed texts. The menu captions are built from one table of groups and the accounts are later
 * read back out of the caption text itself, so builder and reader depend on the same marks and
 * blanks. Separately, a header's accounts are refilled according to the VAT rate of its lines, and
 * the prints use the header's accounts or fall back to a set without writing anything.
 */
#include "documents/atgriezsana/AtgrKontejumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include <QSet>
#include <cmath>

namespace {

// One group of a set: the label shown in the menu and the O_ATGRKONTI columns that hold its
// accounts.
struct AkGrupa {
    const char* nosaukums;
    const char* d;
    const char* k;
    const char* pvnD; // nullptr: a group without VAT accounts
    const char* pvnK;
};

// Both the column list of the menu query and the order of the captions within a set come from this
// table. Each label ends in "D-" because the debit account is appended straight after it.
const AkGrupa akGrupas[] = {
    {" Piegādātā prece 21% D-", "PIEG_18_D", "PIEG_18_K", "PIEG_18_PVN_D", "PIEG_18_PVN_K"},
    {" Piegādātā prece 12% D-", "PIEG_12_D", "PIEG_12_K", "PIEG_12_PVN_D", "PIEG_12_PVN_K"},
    {" Piegādātā prece 5% D-", "PIEG_5_D", "PIEG_5_K", "PIEG_5_PVN_D", "PIEG_5_PVN_K"},
    {" Piegādātā prece 0% D-", "PIEG_0_D", "PIEG_0_K", nullptr, nullptr},
    {" Izrakstītā prece 21% D-", "IZR_18_D", "IZR_18_K", "IZR_18_PVN_D", "IZR_18_PVN_K"},
    {" Izrakstītā prece 12% D-", "IZR_12_D", "IZR_12_K", "IZR_12_PVN_D", "IZR_12_PVN_K"},
    {" Izrakstītā prece 5% D-", "IZR_5_D", "IZR_5_K", "IZR_5_PVN_D", "IZR_5_PVN_K"},
    {" Izrakstītā prece 0% D-", "IZR_0_D", "IZR_0_K", nullptr, nullptr},
    {" Piegādātā prece valūtā 21% D-", "PIEGVAL_21_D", "PIEGVAL_21_K", "PIEGVAL_21_PVN_D",
     "PIEGVAL_21_PVN_K"},
    {" Piegādātā prece valūtā 5% D-", "PIEGVAL_5_D", "PIEGVAL_5_K", "PIEGVAL_5_PVN_D", "PIEGVAL_5_PVN_K"},
    {" Piegādātā prece valūtā 0% D-", "PIEGVAL_0_D", "PIEGVAL_0_K", nullptr, nullptr},
};

// Gives the text between the first occurrence of the mark and the next blank, or the end of the
// text when no blank follows. An empty account leaves the blank right after its mark, so "D-
// K-5310" gives an empty debit.
QString akPec(const QString& teksts, const QString& zime) {
    const int i = int(teksts.indexOf(zime));
    if (i < 0) return {};
    const int no = i + int(zime.size());
    const int beigas = int(teksts.indexOf(QLatin1Char(' '), no));
    return teksts.mid(no, beigas < 0 ? -1 : beigas - no);
}

} // namespace

QStringList AtgrKontejumuIzvelne(db::Connection& c) {
    QStringList kolonnas{QStringLiteral("GNOS")};
    for (const AkGrupa& g : akGrupas)
        for (const char* k : {g.d, g.k, g.pvnD, g.pvnK})
            if (k) kolonnas << QString::fromLatin1(k);
    db::Query q(c, QStringLiteral("SELECT %1 FROM O_ATGRKONTI").arg(kolonnas.join(QStringLiteral(", "))));
    QStringList izvelne;
    for (q.open(); !q.eof(); q.next()) {
        const auto v = [&q](const char* k) {
            return k ? q.field(QString::fromLatin1(k)).asString() : QString();
        };
        for (const AkGrupa& g : akGrupas) {
            // For a group without VAT accounts v gets nullptr and returns an empty string, so one
            // test serves the 0% groups too.
            if (v(g.d).isEmpty() && v(g.k).isEmpty() && v(g.pvnD).isEmpty() && v(g.pvnK).isEmpty()) continue;
            QString t = q.field(u"GNOS").asString() + QString::fromUtf8(g.nosaukums) + v(g.d) +
                        QStringLiteral(" K-") + v(g.k);
            if (g.pvnD) t += QStringLiteral(" PVND-") + v(g.pvnD) + QStringLiteral(" PVNK-") + v(g.pvnK);
            izvelne << t + QString(38, QLatin1Char(' '));
        }
    }
    return izvelne;
}

// The order inside the caption matters: "PVND-" also contains "D-", and the goods debit is found
// only because it stands earlier. From "21% D-2110 K-5310 PVND-5721 PVNK-5722" come 2110, 5310,
// 5721 and 5722.
AtgrKonti AtgrKontiNoTeksta(const QString& t) {
    return {akPec(t, QStringLiteral("D-")), akPec(t, QStringLiteral("K-")), akPec(t, QStringLiteral("PVND-")),
            akPec(t, QStringLiteral("PVNK-"))};
}

void AtgrIeliekNodalasKontejumus(db::Connection& c, int atgriezsana,
                                 const std::function<void(const QString&)>& zinot) {
    db::Query h(c,
                QStringLiteral("SELECT ISNODALA, FROM_WHAT, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED FROM "
                               "O_ATGPAV WHERE ISN = :ISN"));
    h.setParam(u"ISN", atgriezsana);
    h.open();
    if (h.eof() || h.field(u"FROM_WHAT").asInt() != 1) return;
    // The accounts before the fill, needed only to decide whether the message below is due.
    const AtgrKonti bija{h.field(u"PREC_DEB").asString(), h.field(u"PREC_KRED").asString(),
                         h.field(u"PRPVN_DEB").asString(), h.field(u"PRPVN_KRED").asString()};
    db::Query k(c,
                QStringLiteral("SELECT FIRST 1 ISN, HEAD_NEPIESKIRT, PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, "
                               "PIEG_18_PVN_K, PIEG_12_D, PIEG_12_K, PIEG_12_PVN_D, PIEG_12_PVN_K, PIEG_5_D, "
                               "PIEG_5_K, PIEG_5_PVN_D, PIEG_5_PVN_K, PIEG_0_D, PIEG_0_K FROM O_ATGRKONTI "
                               "WHERE ISNODALA = :ISNODALA"));
    k.setParam(u"ISNODALA", h.field(u"ISNODALA").asInt());
    k.open();
    // Leaving here keeps the accounts the header has; past this point they are overwritten
    // whatever the lines hold.
    if (k.eof() || k.field(u"ISN").asInt() < 1 || k.field(u"HEAD_NEPIESKIRT").asString() == u"T") return;

    db::Query r(c, QStringLiteral("SELECT DISTINCT NODOKLIS FROM O_ATGPRC WHERE ISATGPAV = :ISN"));
    r.setParam(u"ISN", atgriezsana);
    // Rates are compared by their whole part: 21 and 21.5 count as one rate, and 0.5 counts as 0.
    QSet<qint64> likmes;
    for (r.open(); !r.eof(); r.next())
        likmes.insert(qint64(std::trunc(r.field(0).asDouble())));

    // Stays empty unless exactly one rate is found, and the update below then clears the header's
    // accounts.
    AtgrKonti jauni;
    if (likmes.size() == 1) {
        const qint64 likme = *likmes.cbegin();
        const auto v = [&k](const QString& kol) { return k.field(kol).asString(); };
        const auto grupa = [&](const QString& g, bool arPvn) {
            jauni = {v(g + QStringLiteral("_D")), v(g + QStringLiteral("_K")),
                     arPvn ? v(g + QStringLiteral("_PVN_D")) : QString(),
                     arPvn ? v(g + QStringLiteral("_PVN_K")) : QString()};
        };
        // Rates 18, 21 and 22 share the columns named 18. Any other rate above 0 except 12 takes
        // the 5% group, so 10 ends in PIEG_5. A rate of 0 or less takes the group without VAT
        // accounts, which empties the header's two VAT accounts.
        if (likme == 18 || likme == 21 || likme == 22)
            grupa(QStringLiteral("PIEG_18"), true);
        else if (likme == 12)
            grupa(QStringLiteral("PIEG_12"), true);
        else if (likme > 0)
            grupa(QStringLiteral("PIEG_5"), true);
        else
            grupa(QStringLiteral("PIEG_0"), false);
    } else if (bija.visi() && zinot) {
        zinot(TranslateLine(
            QStringLiteral("Atgriezsana"), QStringLiteral("IeliekNodalasKontejumus1"),
            QStringLiteral("Dzēšu pavadzīmes kontēšanu, jo vairāk par vienu PVN likmi pavadzīmē !!!")));
    }
    db::Query u(c, QStringLiteral("UPDATE O_ATGPAV SET PREC_DEB = :D, PREC_KRED = :K, PRPVN_DEB = :PD, "
                                  "PRPVN_KRED = :PK WHERE ISN = :ISN"));
    u.setParam(u"D", jauni.precDeb);
    u.setParam(u"K", jauni.precKred);
    u.setParam(u"PD", jauni.pvnDeb);
    u.setParam(u"PK", jauni.pvnKred);
    u.setParam(u"ISN", atgriezsana);
    u.exec();
}

// The header's accounts count only as a full four: with one of them empty, the set supplies all
// four.
AtgrKonti AtgrDrukasKonti(db::Connection& c, const AtgrKonti& galvas, int nodala, int virziens) {
    if (galvas.visi()) return galvas;
    // The department's own set sorts first and ISN decides between equals. Only the first row is
    // read, so an account empty there is not looked for in the next set.
    db::Query q(
        c, QStringLiteral("SELECT PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, PIEG_18_PVN_K, IZR_18_D, IZR_18_K, "
                          "IZR_18_PVN_D, IZR_18_PVN_K FROM O_ATGRKONTI WHERE VISAS_NODALAS = 'T' OR "
                          "ISNODALA = :N ORDER BY CASE WHEN ISNODALA = :N THEN 0 ELSE 1 END, ISN"));
    q.setParam(u"N", nodala);
    q.open();
    // The query lists four supplied-goods columns, then four issued-goods ones: for direction 2,
    // f(0) reads column 4, IZR_18_D.
    const int o = virziens == 1 ? 0 : 4;
    const auto f = [&](int i) { return q.eof() ? QString() : q.field(o + i).asString(); };
    return {f(0), f(1), f(2), f(3)};
}

std::pair<QString, QString> AtgrKontejumuTeksti(db::Connection& c, const AtgrKonti& galvas, int nodala,
                                                int virziens) {
    const AtgrKonti k = AtgrDrukasKonti(c, galvas, nodala, virziens);
    const auto konti = [](const QString& d, const QString& kr) {
        return QStringLiteral("D-") + d + QStringLiteral(" K-") + kr;
    };
    return {konti(k.precDeb, k.precKred), konti(k.pvnDeb, k.pvnKred)};
}
