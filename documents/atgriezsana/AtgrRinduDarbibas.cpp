/*
 * Works on sets of lines already stored in O_ATGPRC: it spreads them over 3D places, copies them
 * into another return and lists the certificates that fit their goods. Lines to copy are
 * remembered as text, written by AtgrAtminasTeksts and turned back into the keys AtgrKopetRindas
 * takes by AtgrAtminasAtslegas. Splitting and copying both check rights, input and the locked date
 * first, then write inside SaglabatAtkartojot. They collect RdZurnals entries there and log them
 * only after it has succeeded, and the number of entries is also the count they report.
 */
#include "documents/atgriezsana/AtgrRinduDarbibas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/ramis/Vietas3D.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QRegularExpression>

namespace {

// The refusal for a locked date, shared by splitting and copying. Its number and texts equal those
// of check 3 in AtgrParbZovadeDatus.
const AtgrKluda rdBloketa{3,
                          QStringLiteral("Parcenosana"),
                          QStringLiteral("BtEditClick"),
                          QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"),
                          {}};

// One pending log row. When splitting, isn is the key to be logged; when copying, it is the source
// line, and the log row itself gets key 0.
struct RdZurnals {
    int isn = 0, prece = 0;
    QString piezime;
};

} // namespace

AtgrKluda AtgrSadalit3D(TMainFormDati& sesija, db::Connection& c, const AtgrRindasGalva& g,
                        const std::vector<int>& rindas, int* sadalitas) {
    // the places change the return's lines
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Labot);
    // Zeroed before the checks, so a refused call reports 0 and not the caller's old value.
    if (sadalitas) *sadalitas = 0;
    if (rindas.empty())
        return {2,
                QStringLiteral("o_parpav"),
                QStringLiteral("ZovadeSadal2"),
                QStringLiteral("Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!"),
                {}};
    if (!DienaNavBloketa(sesija, g.datums)) return rdBloketa;
    ramis::Sadalisana3D s;
    s.t = Atgr3DTabula;
    s.nodala = g.nodala;
    // a return to the supplier takes the goods off the places that hold them
    s.nonemt = g.virziens != 2;
    // The columns a new line takes over from the split one. Place and quantity are not among them,
    // because they differ from place to place.
    s.kopet = {QStringLiteral("ISATGPAV"), QStringLiteral("ISPRECE"), QStringLiteral("ISSERTIF"),
               QStringLiteral("NODOKLIS"), QStringLiteral("CENA"),    QStringLiteral("PIECENOJ"),
               QStringLiteral("IEP_CENA"), QStringLiteral("VALUTA"),  QStringLiteral("VAL_KURSS")};
    std::vector<RdZurnals> zurnals;
    const std::vector<qint64> saraksts(rindas.begin(), rindas.end());
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The body may run again after a conflict; without this, entries of the undone attempt
        // would be logged and counted twice.
        zurnals.clear();
        for (const ramis::Rinda3D& r :
             ramis::Sadalit3D(c, sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, s, g.isn, saraksts))
            zurnals.push_back({int(r.isn), r.prece, QStringLiteral("3D PIEŠĶIR")});
    });
    for (const RdZurnals& z : zurnals)
        InsertOperacija(sesija, QStringLiteral("L"), g.numurs, QStringLiteral("O_ATGPRC"), g.datums, z.isn,
                        z.piezime, {}, z.prece);
    if (sadalitas) *sadalitas = int(zurnals.size());
    return {};
}

int AtgrRindasBez3DVietas(db::Connection& c, int atgriezsana) {
    return ramis::RindasBez3DVietas(c, Atgr3DTabula, atgriezsana);
}

// Keys 5 and 12 become " 5, 12", and an empty list becomes an empty text.
QString AtgrAtminasTeksts(const std::vector<qint64>& rindas) {
    QStringList l;
    for (const qint64 k : rindas)
        l << QLatin1Char(' ') + QString::number(k);
    return l.join(QLatin1Char(','));
}

// Reads " 5, 12" back as 5 and 12. Words, 0, negative numbers and numbers too large for an int are
// dropped without a message. Order and repeated keys are kept.
std::vector<int> AtgrAtminasAtslegas(const QString& teksts) {
    std::vector<int> r;
    for (const QString& d : teksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = d.trimmed().toInt(&ok);
        if (ok && k > 0) r.push_back(k);
    }
    return r;
}

AtgrKluda AtgrKopetRindas(TMainFormDati& sesija, db::Connection& c, const AtgrRindasGalva& g,
                          const std::vector<int>& avoti, int* skaits) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Jauns);
    if (skaits) *skaits = 0;
    if (avoti.empty())
        return {1,
                QStringLiteral("Atgriezsana"),
                QStringLiteral("KopetRindas1"),
                QStringLiteral("Atmiņā nav ielikta neviena rinda kopēšanai !!!"),
                {}};
    if (g.isn == 0)
        return {5,
                QStringLiteral("Parcenosana"),
                QStringLiteral("InsertInParcenosana3"),
                QStringLiteral("Sākumā jāizveido dokumena galva !!!"),
                {}};
    if (!DienaNavBloketa(sesija, g.datums)) return rdBloketa;
    const double zime = AtgrKustibasZime(g.virziens);
    std::vector<RdZurnals> zurnals;
    rakstitaji::SaglabatAtkartojot(c, [&] {
        zurnals.clear();
        // Both statements are created once and run again for each source line with new parameters.
        db::Query l(c,
                    QStringLiteral("SELECT ISN, ISPRECE, CENA, IEP_CENA, PVN_REVERSS, PIECENOJ, DAUDZUMS, "
                                   "NODOKLIS, ISSERTIF, VALUTA, VAL_KURSS FROM O_ATGPRC WHERE ISN = :ISN"));
        db::Query ins(c,
                      QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, CENA, IEP_CENA, PVN_REVERSS, "
                                     "PIECENOJ, DAUDZUMS, NODOKLIS, ISSERTIF, VALUTA, VAL_KURSS) VALUES "
                                     "(:H, :P, :C, :I, :R, :A, :D, :N, :S, :V, :K)"));
        for (const int avots : avoti) {
            l.setParam(u"ISN", avots);
            l.open();
            // A remembered line may have been deleted since; it is skipped, so the reported count
            // can be lower than the number of keys.
            if (l.eof()) {
                l.close();
                continue;
            }
            // These three are kept in variables because the values are needed apart from the
            // insert or, for the certificate, adjusted: a key of 0 or less is written as 1.
            const int prece = l.field(1).asInt();
            const double daudzums = l.field(6).asDouble();
            const int sertifikats = l.field(8).asInt();
            ins.setParams({{"H", g.isn},
                           {"P", prece},
                           {"C", l.field(2).value()},
                           {"I", l.field(3).value()},
                           {"R", l.field(4).value()},
                           {"A", l.field(5).value()},
                           {"D", daudzums},
                           {"N", l.field(7).value()},
                           {"S", sertifikats > 0 ? sertifikats : 1},
                           {"V", l.field(9).value()},
                           {"K", l.field(10).value()}});
            // The row is closed only after its fields have been read into the insert's parameters,
            // and before the query is opened for the next key.
            l.close();
            ins.exec();
            // Uses the sign, department and date of the receiving return, not those of the source.
            // A line of 3 copied into a return of the other direction therefore moves stock the
            // other way.
            ZovadeKustibaProc(c, prece, g.nodala, 1, zime * daudzums, g.nelegaliz, g.datums);
            zurnals.push_back({avots, prece, QStringLiteral("Kopēts no ISN=") + QString::number(avots)});
        }
    });
    // These rows carry today's date, not the header's, and name the source line in their text.
    for (const RdZurnals& z : zurnals)
        InsertOperacija(sesija, QStringLiteral("J"), g.numurs, QStringLiteral("O_ATGPRC"), core::today(), 0,
                        z.piezime, {}, z.prece);
    if (skaits) *skaits = int(zurnals.size());
    return {};
}

std::vector<AtgrSertifikats> AtgrSertifikatiPrecei(db::Connection& c, int prece, int sertifikats) {
    std::vector<AtgrSertifikats> r;
    // UNION removes certificates found in more than one branch, and the last branch brings in the
    // line's own certificate even when no receipt or transfer has it. Sorted by name, the second
    // column.
    db::Query q(c,
                QStringLiteral("SELECT ISN, GNOS, DERIGSLIDZ FROM N_SERTIF WHERE ISN IN (SELECT ISSERTIF "
                               "FROM O_PRECE WHERE ISPRECE = :P) UNION SELECT ISN, GNOS, DERIGSLIDZ FROM "
                               "N_SERTIF WHERE ISN IN (SELECT ISSERTIF FROM O_PARPRC WHERE ISPRECE = :P) "
                               "UNION SELECT ISN, GNOS, DERIGSLIDZ FROM N_SERTIF WHERE ISN = :S ORDER BY 2"));
    q.setParam(u"P", prece);
    q.setParam(u"S", sertifikats);
    for (q.open(); !q.eof(); q.next()) {
        AtgrSertifikats s{q.field(0).asInt(), q.field(1).asString()};
        const QDate d = q.field(2).asDate();
        // a date of the first days after the zero date stands for none
        if (d.isValid() && core::dayNumber(d) >= 11)
            s.teksts += QStringLiteral(" Derīgs līdz ") + core::dateText(d);
        r.push_back(s);
    }
    return r;
}
