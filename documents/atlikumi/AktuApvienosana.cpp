/*
 * Merges several inventory acts into one and copies an act whole or by percentage, writing
 * straight to the act tables. Each operation has a matching check that returns the reason for a
 * refusal; the operation runs that check itself and throws its text before anything is written.
 * The work then runs in a block that can be repeated after a conflict, with its own save scope per
 * attempt, so lines, headers, log rows and stock are committed together or not at all. Results
 * kept outside that block are set again inside it, so an abandoned attempt leaves nothing in them.
 */
#include "documents/atlikumi/AktuApvienosana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <set>

namespace atlikumi {

namespace {

constexpr int kNumuraGarums = 15;
const QString kKopijasPiedeklis = QStringLiteral("-KOPIJA");

// A comma counts as the decimal sign, so "12,5" gives 12.5. Empty or unreadable text gives
// nullopt, which is not the same as 0: KopetAktu then skips the lines altogether.
std::optional<double> aaProcenti(const QString& teksts) {
    bool ok = false;
    const double p = teksts.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(p) : std::nullopt;
}

// The statement is read as Latin-1, so text with other letters has to go in through the
// parameters, which are named without the colon.
void aaIzpildit(db::Connection& c, const char* sql, const db::Params& p) {
    db::Query q(c, QString::fromLatin1(sql));
    q.setParams(p);
    q.exec();
}

} // namespace

// The checks run in order and the first one that fails is returned: target missing, rights, date
// lock. Both rights are needed because a merge changes lines and also deletes headers.
std::optional<AktaAtteikums> ApvienosanasAtteikums(TMainFormDati& sesija, db::Connection& c, int merkis,
                                                   const QList<int>& akti) {
    const AktaInfo m = LasitAktu(c, merkis);
    if (m.isn == 0)
        return AktaAtteikums{QStringLiteral("Atlikumi"), QStringLiteral("Apvienot1"),
                             QStringLiteral("Nav izvēlēts inventarizācijas akts, kurā ievietot zovade !!!"),
                             AktaLauks::Nekas};
    if (!IrTiesibas(sesija, QStringLiteral("15"), 1) || !IrTiesibas(sesija, QStringLiteral("15"), 3))
        return AktaAtteikums{QStringLiteral("TAtlikumi"), QStringLiteral("ApvienotTiesibas1"),
                             QStringLiteral("Jums nav tiesību labot un dzēst inventarizācijas aktus !!!"),
                             AktaLauks::Nekas};
    // The target's own date is tested first; once one locked date is found, the remaining acts are
    // no longer read. A marked act that no longer exists blocks nothing, which matches
    // ApvienotAktus passing over it.
    bool bloketa = !DienaNavBloketa(sesija, m.datums);
    for (const int a : akti)
        if (!bloketa && a != merkis) {
            const AktaInfo i = LasitAktu(c, a);
            bloketa = i.isn != 0 && !DienaNavBloketa(sesija, i.datums);
        }
    if (bloketa)
        return AktaAtteikums{QStringLiteral("Pasutijumi"), QStringLiteral("ApvienotIezimetos1"),
                             QStringLiteral("Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    return std::nullopt;
}

int ApvienotAktus(TMainFormDati& sesija, db::Connection& c, int merkis, const QList<int>& akti,
                  bool parrekinat, ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Labot);
    if (const auto at = ApvienosanasAtteikums(sesija, c, merkis, akti)) throw core::Error(at->teksts);
    const AktaInfo m = LasitAktu(c, merkis);
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // Reset inside the block, or a repeated attempt would add to the count of the one that was
        // rolled back.
        skaits = 0;
        db::SaveScope save(c);
        std::set<int> nodalas{m.nodala};
        // Starting with the target in the set skips it if it is marked, and a repeated key is
        // skipped the same way: target 7 with marks 7, 9, 9 merges act 9 once and returns 1.
        std::set<int> apstradati{merkis};
        progress.setRange(int(akti.size()));
        for (const int akts : akti) {
            progress.tick();
            if (!apstradati.insert(akts).second) continue;
            const AktaInfo a = LasitAktu(c, akts);
            if (a.isn == 0) continue;
            nodalas.insert(a.nodala);
            aaIzpildit(c, "UPDATE O_PRATL_PRC SET ISPRATLPAV = :M WHERE ISPRATLPAV = :A",
                       {{"M", merkis}, {"A", akts}});
            // the counted places and staff follow their lines; a place the target has already is
            // not doubled
            aaIzpildit(c,
                       "DELETE FROM O_PRATL_3D V WHERE V.ISPRATLPAV = :A AND EXISTS (SELECT 1 FROM "
                       "O_PRATL_3D T WHERE T.ISPRATLPAV = :M AND T.IS3DVIETA = V.IS3DVIETA)",
                       {{"M", merkis}, {"A", akts}});
            // Has to follow the delete above: that one removes the places both acts share, and
            // this one moves what is left.
            aaIzpildit(c, "UPDATE O_PRATL_3D SET ISPRATLPAV = :M WHERE ISPRATLPAV = :A",
                       {{"M", merkis}, {"A", akts}});
            // Number and date come from the header read at the top of the loop, so both log rows
            // can still name the act after its header is gone.
            InsertOperacijaIB(sesija, QStringLiteral("APVIEN"), a.nr, QStringLiteral("O_PRATL_PAV"), a.datums,
                              akts, QStringLiteral("Apvienots ar ") + QString::number(merkis));
            // Comes after the lines and place rows have been pointed at the target, so the header
            // has none of them left when it goes.
            aaIzpildit(c, "DELETE FROM O_PRATL_PAV WHERE ISN = :A", {{"A", akts}});
            InsertOperacijaIB(sesija, QStringLiteral("D PIE APV"), a.nr, QStringLiteral("O_PRATL_PAV"),
                              a.datums, akts, QStringLiteral("Dzēšana pie apvienošanas"));
            ++skaits;
        }
        // Runs once after all the moves, when the target holds every merged line, and is repeated
        // for each department met, because a merged act may belong to another department than the
        // target.
        if (parrekinat && skaits)
            for (const int n : nodalas) {
                progress.check();
                IestatitAktaAtlikumus(c, merkis, n);
            }
        save.commit();
    });
    return skaits;
}

// Eight characters remain for the source number beside the seven of the suffix: INV-2024-001
// becomes INV-2024-KOPIJA. A number of up to eight characters is kept whole.
QString AktaKopijasNumurs(const QString& nr) {
    return nr.trimmed().left(kNumuraGarums - kKopijasPiedeklis.size()) + kKopijasPiedeklis;
}

// The date lock counts here because the copy takes the source's date and a partial copy also
// lowers the source's quantities.
std::optional<AktaAtteikums> KopesanasAtteikums(TMainFormDati& sesija, db::Connection& c, int akts,
                                                const QString& procenti) {
    const AktaInfo a = LasitAktu(c, akts);
    if (a.isn == 0)
        return AktaAtteikums{QStringLiteral("Atlikumi"), QStringLiteral("BtKopetClick1"),
                             QStringLiteral("Nav izvēlēts inventarizācijas akts, ko kopēt !!!"),
                             AktaLauks::Nekas};
    if (!DienaNavBloketa(sesija, a.datums))
        return AktaAtteikums{QStringLiteral("TAtlikumi"), QStringLiteral("BtKopetClick2"),
                             QStringLiteral("Datums ir bloķēts, kopēšanu izdarīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    const auto p = aaProcenti(procenti);
    if (p && (*p < 0 || *p > 100))
        return AktaAtteikums{QStringLiteral("TAtlikumi"), QStringLiteral("BtKopetClick3"),
                             QStringLiteral("Kopēšanas procentam jābūt no 0 līdz 100 !!!"), AktaLauks::Nekas};
    return std::nullopt;
}

int KopetAktu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, int akts, const QString& procenti,
              bool parrekinat, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    if (const auto at = KopesanasAtteikums(sesija, c, akts, procenti)) throw core::Error(at->teksts);
    const AktaInfo a = LasitAktu(c, akts);
    const auto p = aaProcenti(procenti);
    int jauns = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        // The copy keeps the source's date, department and other header values; just the number
        // and the key are replaced. The line writer below gets this header, so the key must be
        // filled in first.
        AktaInfo k = a;
        k.nr = AktaKopijasNumurs(a.nr);
        k.isn = int(db::insertReturning(
            c,
            QStringLiteral("INSERT INTO O_PRATL_PAV (DATUMS, ISNODALA, NEAPSTIPR, "
                           "NR_PAVADZ, OPTIMIZETS) VALUES (:D, :N, :NA, :NR, "
                           "'F') RETURNING ISN"),
            {{"D", QDateTime(a.datums, QTime(0, 0))}, {"N", a.nodala}, {"NA", a.neapstipr}, {"NR", k.nr}}));
        InsertOperacijaIB(sesija, QStringLiteral("J"), k.nr, QStringLiteral("O_PRATL_PAV"), k.datums, k.isn,
                          QStringLiteral("KOPĒT"));
        if (p) {
            struct Avots {
                int isn, prece, sertifikats;
                double pardCena, daudzums;
                std::optional<double> iepCena;
                bool gabali;
            };
            // All source lines are read before the first write, because the loop below inserts
            // into and updates the same table.
            std::vector<Avots> avoti;
            // The left join keeps lines whose goods item is not found; they fall to ELSE 0 and are
            // rounded as goods that are not counted in pieces.
            db::Query q(
                c, QStringLiteral("SELECT R.ISN, R.ISPRECE, R.PARD_CENA, R.DAUDZUMS, R.IEP_CENA, R.ISSERTIF, "
                                  "CASE WHEN P.GABALPRECE = 'T' OR UPPER(TRIM(P.MERVIENIBA)) = 'GAB' THEN 1 "
                                  "ELSE 0 END FROM O_PRATL_PRC R LEFT JOIN N_KLPREC P ON P.ISN = R.ISPRECE "
                                  "WHERE R.ISPRATLPAV = :A ORDER BY R.ISN"));
            q.setParam(u"A", akts);
            // The values follow the order of the struct's members, not of the SELECT, so the
            // certificate in field 5 comes third. A null purchase price stays absent instead of
            // becoming 0.
            for (q.open(); !q.eof(); q.next())
                avoti.push_back(
                    {q.field(0).asInt(), q.field(1).asInt(), q.field(5).asInt(), q.field(2).asDouble(),
                     q.field(3).asDouble(),
                     q.field(4).isNull() ? std::nullopt : std::optional<double>(q.field(4).asDouble()),
                     q.field(6).asInt() == 1});
            q.close();
            AktaRinduRakstitajs w(c, k, l, Darbiba::Jauns, QStringLiteral("KOPĒT"));
            db::Query atlikums(c, QStringLiteral("UPDATE O_PRATL_PRC SET DAUDZUMS = :D WHERE ISN = :ISN"));
            // At exactly 100 the quantities are copied unrounded and the source lines stay as they
            // are; below that the share is taken out of the source.
            const bool viss = *p == 100;
            progress.setRange(int(avoti.size()));
            for (const Avots& s : avoti) {
                progress.tick();
                // At 50 %, 5 pieces give 2.5, rounded to 2, and the source keeps 3; 1.25 of other
                // goods gives 0.625, rounded to 0.62, and 0.63 stays. A single piece gives 0.5,
                // rounded to 0, so it gets no line and stays whole in the source.
                const double d =
                    viss ? s.daudzums : core::roundHalfEven(s.daudzums * *p / 100, s.gabali ? 0 : 2);
                if (!(d > 0) || !(s.daudzums > 0)) continue;
                AktaRinduRakstitajs::Rinda r;
                r.prece = s.prece;
                r.sertifikats = s.sertifikats;
                r.daudzums = d;
                r.pardCena = s.pardCena;
                r.iepCena = s.iepCena;
                w.ierakstit(r);
                if (!viss) {
                    // Rounding to six places removes the residue of binary subtraction, such as
                    // 0.3 - 0.1 giving 0.19999999999999998.
                    atlikums.setParams({{"D", core::roundHalfEven(s.daudzums - d, 6)}, {"ISN", s.isn}});
                    atlikums.exec();
                }
            }
        }
        // Works from the source act: its lines are lowered but not deleted, so it still names each
        // goods item that the copy took.
        if (parrekinat) IestatitAktaAtlikumus(c, akts, a.nodala);
        save.commit();
        // Set after the commit, so the key returned belongs to an act that was really stored.
        jauns = k.isn;
    });
    return jauns;
}

} // namespace atlikumi
