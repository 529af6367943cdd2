#include "common/aprekini/Process3D.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

namespace {

QString v3Tl(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QString::fromLatin1(forma), QString::fromLatin1(atslega), QString::fromUtf8(teksts));
}

// The log row of a split line, written after the commit.
struct V3Zurnals {
    int rinda = 0, prece = 0;
};

} // namespace

ParvSadalijums ParvSadalit3D(int isn, const std::vector<int>& rindas) {
    ParvSadalijums r;
    if (!IrTiesibas(QStringLiteral("13"), 1)) {
        r.Zinojums = v3Tl("o_parpav", "ZovadeSadal1", "Jums nav tiesību mainīt datus !!!");
        return r;
    }
    if (rindas.empty()) {
        r.Zinojums = v3Tl("o_parpav", "ZovadeSadal2", "Nav iezīmētas zovade, kurām piešķirt 3 D vietu !!!");
        return r;
    }
    // a locked day or transfer is refused as line entry refuses it
    if (const QString a = ParvLabosanasAizliegums(isn); !a.isEmpty()) {
        r.Zinojums = a;
        return r;
    }
    const ParvRindasGalva g = ParvRinduGalva(isn);
    db::Connection& c = GalvenaisSavienojums();
    std::vector<V3Zurnals> zurnals;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        zurnals.clear();
        r.Sadalitas = r.JaunasRindas = 0;
        db::SaveScope save(c);
        db::Query lasit(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA, ISSERTIF, "
                                          "IS3DVIETA_NO FROM O_PARPRC WHERE ISN = :ISN AND ISPARVPAV = :P"));
        db::Query jauna(c,
                        QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, CENA, DAUDZUMS, NODOKLIS, "
                                       "PARD_CENA, ISSERTIF, IS3DVIETA_NO, IS3DVIETA_UZ) VALUES (:P, :PR, "
                                       ":C, :D, :N, :PC, :S, :NO, :UZ)"));
        db::Query dzest(c, QStringLiteral("DELETE FROM O_PARPRC WHERE ISN = :ISN"));
        TProcess3D p(c);
        for (const int rinda : rindas) {
            lasit.setParams({{"ISN", rinda}, {"P", isn}});
            lasit.open();
            if (lasit.eof() || lasit.field(6).asInt() >= 2) {
                lasit.close();
                continue;
            }
            const int prece = lasit.field(0).asInt();
            const double daudzums = lasit.field(1).asDouble();
            const db::Value cena = lasit.field(2).value(), nodoklis = lasit.field(3).value(),
                            pardCena = lasit.field(4).value();
            const int sertifikats = lasit.field(5).asInt();
            lasit.close();
            p.InventarizacijasDaudzums(g.NodalaNo, prece, daudzums);
            if (p.NonemsanasSkaits == 0) continue;
            // the parts are copied out: Izvietot below reuses the allocator
            const auto dalas = p.Nonemsana;
            const int dalu = p.NonemsanasSkaits;
            for (int i = 0; i < dalu; ++i) {
                const TVietasDaudzums& d = dalas[size_t(i)];
                p.Izvietot(g.NodalaUz, prece, d.Daudzums);
                // the whole part goes to the first place offered, even where more were needed
                const int uz = p.NovietosanasSkaits > 0 ? p.Novietosana[0].Vieta : 1;
                jauna.setParams({{"P", isn},
                                 {"PR", prece},
                                 {"C", cena},
                                 {"D", d.Daudzums},
                                 {"N", nodoklis},
                                 {"PC", pardCena},
                                 {"S", sertifikats > 0 ? sertifikats : 1},
                                 {"NO", d.Vieta},
                                 {"UZ", uz}});
                jauna.exec();
                ++r.JaunasRindas;
            }
            dzest.setParam(u"ISN", rinda);
            dzest.exec();
            zurnals.push_back({rinda, prece});
            ++r.Sadalitas;
        }
        save.commit();
    });
    for (const V3Zurnals& z : zurnals)
        InsertOperacija(QStringLiteral("L"), g.Numurs, QStringLiteral("O_PARPRC"), g.Datums, z.rinda,
                        QStringLiteral("3D PIEŠĶIR"), {}, z.prece);
    return r;
}

QString Parv3DAtskaitesAizliegums(int isn, bool no) {
    // the column comes from this fixed pair, never from outside
    const QString k = no ? QStringLiteral("IS3DVIETA_NO") : QStringLiteral("IS3DVIETA_UZ");
    const int bez = db::scalar<int>(
        GalvenaisSavienojums(),
        QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :P AND (%1 < 2 OR %1 IS NULL)")
            .arg(k),
        {{"P", isn}}, 0);
    if (bez > 0)
        return v3Tl("o_parpav", "ParvAtsk3D1",
                    "Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!");
    return {};
}
