#include "documents/sanemsana/SanemApmaksa.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

double SanemPavadzParads(db::Connection& c, int pavadzime) {
    return core::roundMoney(db::scalar<double>(
        c,
        QStringLiteral(
            "SELECT COALESCE(KOPSUMMA, 0) - COALESCE(ATGPRECSUM, 0) - COALESCE(APMAKS_SUM, 0) FROM "
            "O_PAVADZ WHERE ISN = :ISN"),
        {{"ISN", pavadzime}}, 0.0));
}

PavadzKluda ApmaksatSanemPavadzimi(db::Connection& c, int pavadzime, const SanemApmaksa& a, int* isn) {
    const std::optional<double> typed = core::parseNumber(a.summa.trimmed());
    if (!typed) return {1, "TApmaksatSanemPZ", "shSummaNavSkaitlis", "Summa nav skaitlis !!!", "shSumma"};
    const bool drikstBloketu =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISILAUTAPMAKSAT FROM N_ISI2")).trimmed() ==
        QLatin1String("T");
    if (!drikstBloketu && !DienaNavBloketa(a.datums))
        return {2, "ApmaksatPasutijumu", "btApmaksatClick1",
                "Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!", "shApmaksDatums"};

    const qint64 summa = core::moneyCents(*typed);
    const QString dok = a.dokuments.left(15);
    int apmaksa = 0;
    {
        db::SaveScope save(c);
        db::Query g(c, QStringLiteral("SELECT ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DAT_PAVADZ, KOPSUMMA, "
                                      "ATGPRECSUM, APMAKS_SUM FROM O_PAVADZ WHERE ISN = :ISN WITH LOCK"));
        g.setParam(u"ISN", pavadzime);
        g.open();
        if (g.eof()) return {3, {}, {}, QStringLiteral("Pavadzīme nav atrasta !!!"), {}};
        const double apmaksats = g.field(u"APMAKS_SUM").asDouble();
        const qint64 parads =
            core::moneyCents(g.field(u"KOPSUMMA").asDouble() - g.field(u"ATGPRECSUM").asDouble() - apmaksats);
        if (parads < 1)
            return {4, "o_pavadz", "Apmakstpabvadzmi1Click", "Pavadzīme jau ir apmaksāta !!!", {}};
        const qint64 dala = std::min(summa, parads);
        const qint64 parpalikums = summa - parads > 1 ? summa - parads : 0;
        apmaksa = int(db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, APMAKS_DOK, APMAKS_DAT, "
                "PARPALIKUM, ISAPMAKSVEIDS, SANEM_IZR, QUIVO_EXPORT, DEBETS, KREDITS, NELEGALIZ) VALUES "
                "(:ISKLIENT, :ISNODALA, :ISAGENTS, :APMAKS_SUM, :APMAKS_DOK, :APMAKS_DAT, :PARPALIKUM, "
                ":ISAPMAKSVEIDS, 1, 'F', :DEBETS, :KREDITS, :NELEGALIZ) RETURNING ISN"),
            {{"ISKLIENT", g.field(u"ISKLIENT").value()},
             {"ISNODALA", g.field(u"ISNODALA").value()},
             {"ISAGENTS", g.field(u"ISAGENTS").value()},
             {"APMAKS_SUM", double(dala) / 100},
             {"APMAKS_DOK", dok},
             {"APMAKS_DAT", QDateTime(a.datums, QTime())},
             {"PARPALIKUM", double(parpalikums) / 100},
             {"ISAPMAKSVEIDS", a.veids},
             {"DEBETS", a.debets},
             {"KREDITS", a.kredits},
             {"NELEGALIZ", a.neapstiprinata ? "T" : "F"}}));
        db::Query l(c,
                    QStringLiteral("INSERT INTO O_APMPAV (DAT_PAVADZ, ISAPMAKS, ISPAVADZ, NR_PAVADZ, SUMMA) "
                                   "VALUES (:DAT_PAVADZ, :ISAPMAKS, :ISPAVADZ, :NR_PAVADZ, :SUMMA)"));
        l.setParam(u"DAT_PAVADZ", g.field(u"DAT_PAVADZ").value());
        l.setParam(u"ISAPMAKS", apmaksa);
        l.setParam(u"ISPAVADZ", pavadzime);
        l.setParam(u"NR_PAVADZ", g.field(u"NR_PAVADZ").asString().left(15));
        l.setParam(u"SUMMA", double(dala) / 100);
        l.exec();
        db::Query u(
            c, QStringLiteral("UPDATE O_PAVADZ SET APMAKS_SUM = :APMAKS_SUM, APMAKS_DOK = :APMAKS_DOK, "
                              "ISAPMAKSVEIDS = :ISAPMAKSVEIDS, APMAKS_DAT = :APMAKS_DAT WHERE ISN = :ISN"));
        u.setParam(u"APMAKS_SUM", core::roundMoney(apmaksats + double(dala) / 100));
        u.setParam(u"APMAKS_DOK", dok);
        u.setParam(u"ISAPMAKSVEIDS", a.veids);
        u.setParam(u"APMAKS_DAT", QDateTime(a.datums, QTime()));
        u.setParam(u"ISN", pavadzime);
        u.exec();
        g.close();
        save.commit();
    }
    InsertOperacija(QStringLiteral("J"), dok, QStringLiteral("O_APMAKS"), a.datums, apmaksa, QString());
    if (isn) *isn = apmaksa;
    return {};
}
