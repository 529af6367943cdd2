#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

bool ParvDrikstLabot(int isn) {
    if (!IrTiesibas(QStringLiteral("13"), 1)) return false;
    db::Query q(GalvenaisSavienojums(),
                QStringLiteral("SELECT DATUMS, PZ_BLOK, D365_SENT, D365_ID FROM O_PARPAV WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return false;
    const QDate datums = q.field(0).isNull() ? QDate() : q.field(0).asDate();
    return DienaNavBloketa(datums) && q.field(1).asString() != QLatin1String("T") && q.field(2).isNull() &&
           q.field(3).asString().isEmpty();
}

int ApvienotAtkartotosArtikulus(int isn) {
    if (!ParvDrikstLabot(isn)) return 0;
    db::Connection& c = GalvenaisSavienojums();
    int apvienotas = 0;
    rakstitaji::AtkartotPecKonflikta([&] {
        apvienotas = 0;
        db::SaveScope save(c);
        struct Rinda {
            int isn, prece;
            double daudzums, cena, pardCena, nodoklis;
        };
        std::vector<Rinda> rindas;
        db::Query q(c,
                    QStringLiteral("SELECT ISN, ISPRECE, DAUDZUMS, COALESCE(CENA,0), COALESCE(PARD_CENA,0), "
                                   "COALESCE(NODOKLIS,0) FROM O_PARPRC WHERE ISPARVPAV = :P ORDER BY ISN"));
        q.setParam(u"P", isn);
        for (q.open(); !q.eof(); q.next())
            rindas.push_back({q.field(0).asInt(), q.field(1).asInt(), q.field(2).asDouble(),
                              q.field(3).asDouble(), q.field(4).asDouble(), q.field(5).asDouble()});
        q.close();
        // lines of one goods item merge into the first only at equal prices and VAT: a line at another
        // price keeps its own row, so no line's value changes by the merge
        std::vector<bool> apstradata(rindas.size(), false);
        for (size_t i = 0; i < rindas.size(); ++i) {
            if (apstradata[i]) continue;
            const Rinda& r = rindas[i];
            double summa = r.daudzums;
            std::vector<int> dzest;
            for (size_t j = i + 1; j < rindas.size(); ++j) {
                const Rinda& o = rindas[j];
                if (apstradata[j] || o.prece != r.prece || o.cena != r.cena || o.pardCena != r.pardCena ||
                    o.nodoklis != r.nodoklis)
                    continue;
                apstradata[j] = true;
                summa += o.daudzums;
                dzest.push_back(o.isn);
            }
            if (dzest.empty()) continue;
            db::Query u(c, QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS = :D WHERE ISN = :ISN"));
            u.setParam(u"D", summa);
            u.setParam(u"ISN", r.isn);
            u.exec();
            for (const int d : dzest) {
                db::Query x(c, QStringLiteral("DELETE FROM O_PARPRC WHERE ISN = :ISN"));
                x.setParam(u"ISN", d);
                x.exec();
            }
            apvienotas += int(dzest.size());
        }
        save.commit();
    });
    if (apvienotas > 0)
        InsertOperacija(QStringLiteral("L"), QString::number(isn), QStringLiteral("O_PARPRC"),
                        QDate::currentDate(), isn,
                        QStringLiteral("Apvienoti atkārtotie artikuli: %1").arg(apvienotas));
    return apvienotas;
}
