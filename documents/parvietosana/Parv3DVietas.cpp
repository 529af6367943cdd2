/*
 * Splits the chosen lines of a transfer over 3D storage places and tells whether a report must
 * wait because lines lack a place. The split describes O_PARPRC to the shared splitter, runs it
 * inside one transaction and logs the result afterwards. A refusal comes back as text in the
 * result before anything is written.
 */
#include "common/aprekini/Process3D.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "documents/ramis/Vietas3D.h"
#include "platform/db/SaveScope.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"

namespace {

QString v3Tl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

} // namespace

ParvSadalijums ParvSadalit3D(TMainFormDati& sesija, int isn, const std::vector<int>& rindas) {
    ParvSadalijums r;
    if (!IrTiesibas(sesija, QStringLiteral("13"), 1)) {
        r.Zinojums = v3Tl("o_parpav", "ZovadeSadal1", "Jums nav tiesību mainīt datus !!!");
        return r;
    }
    if (rindas.empty()) {
        r.Zinojums = v3Tl("o_parpav", "ZovadeSadal2", "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!");
        return r;
    }
    // a locked day or transfer is refused as line entry refuses it
    if (const QString a = ParvLabosanasAizliegums(sesija, isn); !a.isEmpty()) {
        r.Zinojums = a;
        return r;
    }
    const ParvRindasGalva g = ParvRinduGalva(sesija, isn);
    db::Connection& c = GalvenaisSavienojums(sesija);
    ramis::Sadalisana3D s;
    s.t = {"O_PARPRC", "ISPARVPAV", "IS3DVIETA_NO"};
    s.nodala = g.NodalaNo;
    s.nonemt = true;
    s.kopet = {QStringLiteral("ISPARVPAV"), QStringLiteral("ISPRECE"), QStringLiteral("CENA"),
               QStringLiteral("NODOKLIS"), QStringLiteral("PARD_CENA")};
    s.sertifikatsVismaz1 = true;
    // each part goes whole to the first place the receiving department offers, even where more were
    // needed
    s.papilduKolonnas = {QStringLiteral("IS3DVIETA_UZ")};
    // Gives the value for papilduKolonnas, one row per part in the order of r.dalas, so both lists
    // must keep the same column order. When the receiving department offers no place, the part
    // gets place 1. The parameter r hides the outer result here.
    s.papildu = [&g](TProcess3D& p, const ramis::Rinda3D& r) {
        std::vector<QList<db::Value>> uz;
        for (const ramis::Dala3D& d : r.dalas) {
            p.Izvietot(g.NodalaUz, r.prece, d.daudzums);
            uz.push_back({db::Value(p.NovietosanasSkaits > 0 ? p.Novietosana[0].Vieta : 1)});
        }
        return uz;
    };
    std::vector<ramis::Rinda3D> sadalitas;
    const std::vector<qint64> saraksts(rindas.begin(), rindas.end());
    // The body may run more than once, so sadalitas is assigned as a whole and a second run
    // replaces the first result.
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        db::SaveScope save(c);
        sadalitas =
            ramis::Sadalit3D(c, sesija.LietotajaDati(), RakstitajaVeids::Parvietosana, s, isn, saraksts);
        save.commit();
    });
    r.Sadalitas = int(sadalitas.size());
    r.JaunasRindas = 0;
    for (const ramis::Rinda3D& z : sadalitas) {
        // A line split into three parts adds 1 to Sadalitas and 3 to JaunasRindas.
        r.JaunasRindas += int(z.dalas.size());
        // Logged after the commit, so a split that was rolled back leaves no entry.
        InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums,
                        int(z.isn), QStringLiteral("3D PIEŠĶIR"), {}, z.prece);
    }
    return r;
}

// An empty result means the report may be made; no picks the sending side's place, otherwise the
// receiving side's is checked.
QString Parv3DAtskaitesAizliegums(TMainFormDati& sesija, int isn, bool no) {
    // the column comes from this fixed pair, never from outside
    const char* k = no ? "IS3DVIETA_NO" : "IS3DVIETA_UZ";
    const int bez = ramis::RindasBez3DVietas(GalvenaisSavienojums(sesija), {"O_PARPRC", "ISPARVPAV", k}, isn);
    if (bez > 0)
        return v3Tl("o_parpav", "ParvAtsk3D1",
                    "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!");
    return {};
}
