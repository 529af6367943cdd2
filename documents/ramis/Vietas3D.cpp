/*
 * Checks whether a document's lines have their 3D places and splits unplaced lines into parts, one
 * for each place. Sadalit3D reads a line, lets TProcess3D work out the parts, inserts a copy of
 * the row for each and then deletes the original. The register describes its table, columns and
 * extra steps in Sadalisana3D, so the same code serves different documents. A place below 2 counts
 * as no place throughout.
 */
#include "documents/ramis/Vietas3D.h"
#include "common/aprekini/Process3D.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"

namespace ramis {

int RindasBez3DVietas(db::Connection& c, const Vietas3DTabula& t, qint64 dokuments) {
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the document key is bound. A missing place is read as 0 and counted.
    return db::scalar<int>(c,
                           QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :H AND COALESCE(%3, 0) < 2")
                               .arg(QLatin1String(t.tabula), QLatin1String(t.galva), QLatin1String(t.vieta)),
                           {{"H", dokuments}}, 0);
}

bool Vietas3DAizpilditas(db::Connection& c, const Vietas3DTabula& t, qint64 dokuments) {
    if (RindasBez3DVietas(c, t, dokuments) == 0) return true;
    ui::msg().show(
        TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("ParvAtsk3D1"),
                      QStringLiteral("Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!")));
    return false;
}

std::vector<Rinda3D> Sadalit3D(db::Connection& c, const Lietotajs& lietotajs, RakstitajaVeids veids,
                               const Sadalisana3D& s, qint64 dokuments, const std::vector<qint64>& rindas,
                               ui::IProgress& progress) {
    // Rights are asked for before any row is read or changed.
    PrasitTiesibas(lietotajs, veids, Darbiba::Labot);
    const QString tabula = QLatin1String(s.t.tabula), galva = QLatin1String(s.t.galva),
                  vieta = QLatin1String(s.t.vieta);
    QString lasit = QStringLiteral("SELECT ISPRECE, DAUDZUMS, COALESCE(%1, 0)").arg(vieta);
    for (const QString& k : s.lasit)
        lasit += QStringLiteral(", ") + k;
    db::Query l(c, lasit + QStringLiteral(" FROM %1 WHERE ISN = :ISN AND %2 = :H").arg(tabula, galva));

    // each part is a copy of its line's row but for its quantity, place and what the register sets
    QStringList kolonnas = s.kopet, vertibas = s.kopet;
    kolonnas << QStringLiteral("DAUDZUMS") << vieta;
    vertibas << QStringLiteral(":D") << QStringLiteral(":V");
    if (s.sertifikatsVismaz1) {
        kolonnas << QStringLiteral("ISSERTIF");
        vertibas << QStringLiteral("CASE WHEN COALESCE(ISSERTIF, 0) > 0 THEN ISSERTIF ELSE 1 END");
    }
    for (qsizetype i = 0; i < s.papilduKolonnas.size(); ++i) {
        kolonnas << s.papilduKolonnas[i];
        vertibas << QStringLiteral(":X%1").arg(i);
    }
    db::Query ins(c,
                  QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE ISN = :ISN")
                      .arg(tabula, kolonnas.join(QStringLiteral(", ")), vertibas.join(QStringLiteral(", "))));
    db::Query del(c, QStringLiteral("DELETE FROM %1 WHERE ISN = :ISN").arg(tabula));

    std::vector<Rinda3D> sadalitas;
    TProcess3D p(c);
    progress.setRange(int(rindas.size()));
    for (const qint64 isn : rindas) {
        progress.tick();
        l.setParam(u"ISN", isn);
        l.setParam(u"H", dokuments);
        l.open();
        // A line of another document, or one that already has a place, is passed over. A key given
        // twice is also harmless, since its row is gone by the second turn.
        if (l.eof() || l.field(2).asInt() >= 2) {
            l.close();
            continue;
        }
        Rinda3D r;
        r.isn = isn;
        r.prece = l.field(0).asInt();
        r.daudzums = l.field(1).asDouble();
        // The register's own columns follow the three fixed ones, hence the offset of 3. They are
        // copied out before the query is closed.
        for (int i = 0; i < int(s.lasit.size()); ++i)
            r.lauki << l.field(3 + i).value();
        l.close();
        if (s.nonemt)
            p.InventarizacijasDaudzums(s.nodala, r.prece, r.daudzums);
        else
            p.Izvietot(s.nodala, r.prece, r.daudzums);
        const int skaits = s.nonemt ? p.NonemsanasSkaits : p.NovietosanasSkaits;
        const auto& saraksts = s.nonemt ? p.Nonemsana : p.Novietosana;
        // no parts would leave the line's goods nowhere: it stays
        if (skaits <= 0) continue;
        for (int i = 0; i < skaits; ++i)
            r.dalas.push_back({saraksts[size_t(i)].Daudzums,
                               saraksts[size_t(i)].Vieta < 2 ? 1 : saraksts[size_t(i)].Vieta});
        // This hook may alter the parts, so it runs before the extra values are worked out, and
        // the inserts go by r.dalas rather than skaits.
        if (s.pirms) s.pirms(r);
        const std::vector<QList<db::Value>> papildu =
            s.papildu ? s.papildu(p, r) : std::vector<QList<db::Value>>();
        for (size_t i = 0; i < r.dalas.size(); ++i) {
            db::Params v{{"D", r.dalas[i].daudzums}, {"V", r.dalas[i].vieta}, {"ISN", isn}};
            // With extra columns, papildu must return one list for each part, with a value for
            // each column in the same sequence.
            for (qsizetype k = 0; k < s.papilduKolonnas.size(); ++k)
                v.set(QStringLiteral("X%1").arg(k), papildu.at(i).at(k));
            ins.setParams(v);
            ins.exec();
        }
        // The original goes last because each insert copies from it.
        del.setParam(u"ISN", isn);
        del.exec();
        sadalitas.push_back(std::move(r));
    }
    return sadalitas;
}

} // namespace ramis
