#include "Klasifikatori/preces/AtminasDokumenti.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/ParvNumurs.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "common/stock/PieejamieAtlikumi.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"

namespace {

AtminasAtteikums adAtteikums(const char* forma, const char* atslega, const char* teksts,
                             AtminasAtteikums::Lauks lauks = AtminasAtteikums::Nekas) {
    return {QString::fromLatin1(forma), QString::fromLatin1(atslega),
            TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts)), lauks};
}

// The rows of the copy that carry goods, in its order.
std::vector<int> adRindas(db::DataSet& atlasitie) {
    std::vector<int> r;
    if (!atlasitie.active()) return r;
    for (int i = 0; i < atlasitie.count(); ++i)
        if (atlasitie.value(i, QStringLiteral("ISN")).toInt() != 0) r.push_back(i);
    return r;
}

AtminasAtteikums adBloketa(db::Connection& c, const QDate& datums) {
    if (datums.isValid() && DienaNavBloketa(c, datums)) return {};
    return adAtteikums("MemoryZovade", "DatumsBlokets", "Datums ir bloķēts !!!", AtminasAtteikums::Datums);
}

} // namespace

ParcenotNoAtminasRezultats ParcenotNoAtminas(db::Connection& c, db::DataSet& atlasitie,
                                             const ParcenotNoAtminasIzvele& iz, const Lietotajs& lietotajs,
                                             const FirmasIestatijumi& firma) {
    ParcenotNoAtminasRezultats r;
    const std::vector<int> rindas = adRindas(atlasitie);
    if (!IrTiesibas(lietotajs, QStringLiteral("14"), 2))
        r.atteikums = adAtteikums("Parcenosana", "BtNewClick12",
                                  "Jums nav tiesību veidot jaunus pārcenošanas aktus !!!");
    else if (rindas.empty())
        r.atteikums = adAtteikums("ParcenotFromMem", "btParcenotClick1",
                                  "Nav datu, ko pārcenot\nJāatzīmē preču izvēlē vismaz viena prece !!!");
    else if (iz.numurs.isEmpty())
        r.atteikums = adAtteikums("ParcenotFromMem", "btParcenotClick2", "Nav ievadīts numurs !!!",
                                  AtminasAtteikums::Numurs);
    if (r.atteikums) return r;
    const std::optional<double> procenti = core::parseNumber(iz.procenti.trimmed());
    if (!procenti || *procenti == 0) {
        r.atteikums = adAtteikums("ParcenosanaArAtlasi", "BtNewClick3",
                                  "Nav ievadīts nocenojuma/uzcenojuma % !!!", AtminasAtteikums::Procenti);
        return r;
    }
    if ((r.atteikums = adBloketa(c, iz.datums))) return r;
    const int nr = std::clamp(iz.cenasNr, 1, 16);
    const QString kolonna = QStringLiteral("PARDCENA%1").arg(nr);

    TO_parcpvTable w(c, lietotajs, firma);
    w.ISNODALA = iz.nodala;
    w.DATUMS = iz.datums;
    w.NR_PAVADZ = iz.numurs.left(15);
    w.PZ_VEIDS = 0;
    w.OperacijuPiezimes = QStringLiteral("Pārcenošana no MEM");
    r.akts = w.O_PARCPVInsert();
    if (r.akts == 0) throw core::Error(QStringLiteral("Neizdevās izveidot pārcenošanas akta galvu !!!"));
    const int nodala = w.ISNODALA;
    for (const int i : rindas) {
        const int prece = atlasitie.value(i, QStringLiteral("ISN")).toInt();
        w.ISPRECE = prece;
        w.ARTIKULS.clear();
        w.ARTIKULS2.clear();
        w.DAUDZUMS = ZovadeAtlikumsProc(c, nullptr, prece, nodala, iz.datums);
        w.CENA_NO = atlasitie.value(i, kolonna).toDouble();
        // no price taken: the card's price 1, as the writer would store it, so the new price is
        // never computed from 0
        if (w.CENA_NO == 0)
            w.CENA_NO = db::scalar<double>(c, QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P"),
                                           {{"P", prece}}, 0.0);
        w.CENA_UZ = core::roundMoney((*procenti / 100 + 1) * w.CENA_NO);
        w.KADA_CENA = nr;
        w.MainitCenas = false;
        w.O_PARCPRInsert();
        if (w.RindasISN == 0)
            throw core::Error(QStringLiteral("Neizdevās ievietot preci pārcenošanas aktā !!!"));
        ++r.rindas;
    }
    w.Saglabat();
    return r;
}

ParvietotNoAtminasRezultats ParvietotNoAtminas(db::Connection& c, db::DataSet& atlasitie,
                                               const ParvietotNoAtminasIzvele& iz,
                                               const Lietotajs& lietotajs) {
    ParvietotNoAtminasRezultats r;
    const std::vector<int> rindas = adRindas(atlasitie);
    if (!IrTiesibas(lietotajs, QStringLiteral("13"), 2))
        r.atteikums = adAtteikums("o_pavadz", "ParvietotVisuTiesibas",
                                  "Jums nav tiesību veidot pārvietošanas pavadzīmes !!!");
    else if (rindas.empty())
        r.atteikums = adAtteikums("ParvietotFromMem", "btParvietotClick1",
                                  "Nav datu, ko pārvietot\nJāatzīmē preču izvēlē vismaz viena prece !!!");
    else if (iz.nodalaUz == 0)
        r.atteikums = adAtteikums("ParvietotFromMem", "btParvietotClick2", "Jāizvēlas nodaļa !!!",
                                  AtminasAtteikums::Nodala);
    else if (iz.numurs.isEmpty())
        r.atteikums = adAtteikums("o_parpav", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes numurs !!!",
                                  AtminasAtteikums::Numurs);
    else if (iz.nodalaUz == iz.nodalaNo)
        r.atteikums = adAtteikums("ParvietotFromMem", "btParvietotClick3",
                                  "Nodala uz kuru tiks pārvietots nedrīkst sakrist ar saņemšanas nodaļu !!!");
    else
        r.atteikums = adBloketa(c, iz.datums);
    if (r.atteikums) return r;

    // Another workstation's lock on a stock row undoes the whole waybill, which is written again from
    // its start: the stock it checks may have changed meanwhile.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        r = {};
        // the current stock less what the waybill's lines take, so goods twice move only what is there:
        // the lines' stock rows move only as the save's last step, so a goods item's stock read at its
        // first line is its stock from before them
        PieejamieAtlikumi pieejamie = TekosieAtlikumi(c, iz.nodalaNo);
        TO_parpavTable w(c, lietotajs);
        w.ISNODALANO = iz.nodalaNo;
        w.ISNODALAUZ = iz.nodalaUz;
        w.DATUMS = iz.datums;
        w.ISMASINA = iz.masina;
        w.NR_PAVADZ = iz.numurs;
        w.KustetAtlikumu = true;
        w.OperacijuPiezimes = QStringLiteral("PĀRV. NO MEM");
        w.O_PARPAVInsert();
        if (w.ISPARVPAV == 0) throw core::Error(QStringLiteral("Neizdevās izveidot pavadzīmes galvu !!!"));
        r.pavadzime = w.ISPARVPAV;
        for (const int i : rindas) {
            const int prece = atlasitie.value(i, QStringLiteral("ISN")).toInt();
            const double daudzums = atlasitie.value(i, QStringLiteral("DAUDZUMS")).toDouble();
            const bool pakalpojums =
                db::scalarValue(c, QStringLiteral("SELECT PAKALPOJ FROM N_KLPREC WHERE ISN = :P"),
                                {{"P", prece}})
                    .toString()
                    .trimmed() == QLatin1String("T");
            const double ir = pakalpojums ? PakalpojumaAtlikums : pieejamie.ir({prece});
            if (ir - daudzums < 0) {
                r.izlaistas << QStringLiteral("Prece ") +
                                   atlasitie.value(i, QStringLiteral("ARTIKULS")).toString() +
                                   QLatin1Char(' ') + atlasitie.value(i, QStringLiteral("GNOS")).toString() +
                                   QStringLiteral("\n netiks pārvietota.\nAtlikumā nav tik daudz preču !!!");
                continue;
            }
            w.ISPRECE = prece;
            w.ARTIKULS.clear();
            w.ARTIKULS2.clear();
            w.CENA = PedejaIepirkumaCena(c, prece, iz.nodalaNo, QStringLiteral("CENA*(1+ATLAIDE/100)"),
                                         QStringLiteral("CENA"), iz.datums);
            w.CenasNr = std::clamp(iz.cenasNr, 1, 16);
            w.DAUDZUMS = daudzums;
            w.OperacijuPiezimes = QStringLiteral("PĀRV. NO MEM");
            w.O_PARPRCInsert();
            if (w.RindasISN == 0)
                throw core::Error(QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!"));
            if (!pakalpojums) pieejamie.panemt({prece}, daudzums);
            ++r.rindas;
        }
        w.Saglabat();
    });
    NakamaisTekPZNr(iz.numurs, iz.tekPZNr);
    return r;
}
