#include "common/stock/TekAtlikumi.h"
#include "common/data/Epasts.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QStatusBar>

namespace {

struct TekSmilsulkstenis {
    TekSmilsulkstenis() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TekSmilsulkstenis() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};

QString tekViensSalidzinajums(const QString& teksts, const QStringList& kolonnas) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(?:[A-Z_][A-Z0-9_$]*\.)?([A-Z_][A-Z0-9_$]*)\s*(=|<>|NOT\s+IN|IN)\s*(.+)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(teksts.trimmed());
    const auto atteikt = [&] {
        throw core::Error(QStringLiteral("Nepareizs atlases nosacījums: ") + teksts);
    };
    if (!m.hasMatch()) atteikt();
    const QString kol = m.captured(1).toUpper();
    if (!kolonnas.contains(kol)) atteikt();
    const QString op = m.captured(2).toUpper().simplified();
    QString v = m.captured(3).trimmed();
    if (op.endsWith(QLatin1String("IN"))) {
        if (!v.startsWith(QLatin1Char('(')) || !v.endsWith(QLatin1Char(')'))) atteikt();
        std::vector<qint64> keys;
        try {
            keys = db::parseKeyList(v.mid(1, v.size() - 2));
        } catch (const core::Error&) {
            atteikt();
        }
        if (keys.empty()) atteikt();
        return kol + QLatin1Char(' ') + op + QStringLiteral(" (") + db::keyListSql(keys) + QLatin1Char(')');
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok) atteikt();
    return kol + op + QString::number(n);
}

} // namespace

QString TekAtlikumuFiltrs(const QString& filtrs, const QStringList& kolonnas) {
    if (filtrs.trimmed().isEmpty()) return {};
    // " AND " + condition + " "
    QString nos = filtrs.mid(5);
    nos.chop(1);
    if (!filtrs.startsWith(QLatin1String(" AND "), Qt::CaseInsensitive) || nos.trimmed().isEmpty())
        throw core::Error(QStringLiteral("Nepareizs atlases nosacījums: ") + filtrs);
    static const QRegularExpression un(QStringLiteral(R"(\s+AND\s+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression vai(QStringLiteral(R"(\s+OR\s+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList dalas;
    for (QString d : nos.split(un)) {
        d = d.trimmed();
        const bool iekavas = d.startsWith(QLatin1Char('(')) && d.endsWith(QLatin1Char(')')) &&
                             !d.contains(QRegularExpression(QStringLiteral(R"(IN\s*\()"),
                                                            QRegularExpression::CaseInsensitiveOption));
        const QString ieksa = iekavas ? d.mid(1, d.size() - 2) : d;
        QStringList vaiDalas;
        for (const QString& a : ieksa.split(vai))
            vaiDalas << tekViensSalidzinajums(a, kolonnas);
        dalas << (vaiDalas.size() > 1 || iekavas
                      ? QLatin1Char('(') + vaiDalas.join(QStringLiteral(" OR ")) + QLatin1Char(')')
                      : vaiDalas.first());
    }
    return dalas.join(QStringLiteral(" AND "));
}

void PrarekinatTekAtlikumus(const QString& filtrs) {
    const QString nos = TekAtlikumuFiltrs(filtrs, {QStringLiteral("ISPRECE"), QStringLiteral("ISNODALA")});
    InsertOperacija(QStringLiteral("J"), QStringLiteral("T.Atl.Lēnie"), QStringLiteral("O_TEKATLIK"),
                    QDate::currentDate(), 0, QStringLiteral("Filtrs=") + filtrs);
    db::Connection& c = GalvenaisSavienojums();
    db::Transaction& tr = MainFormDati->TRAN_APREKINS();
    tr.ensureStarted();
    const QString kur = nos.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nos;
    try {
        db::Query q(c, QStringLiteral("DELETE FROM O_TEKATLIK ") + kur, &tr);
        q.exec();
        const QDateTime tagad = QDateTime::currentDateTime();
        const QString birka = tagad.toString(QStringLiteral("dd.MM.yyyy")) +
                              tagad.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("AIZPTEK");
        {
            TekSmilsulkstenis s;
            q.setSql(QStringLiteral(
                         " INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) SELECT ISPRECE, "
                         "ISNODALA, SUM(DAUDZUMS) AS ATLIKUMS, NELEGALIZ FROM "
                         "ATLIKUMUSARAKSTSAPSTNEAPST('31.12.9999', :BIRKA)") +
                     kur + QStringLiteral(" GROUP BY ISPRECE, ISNODALA, NELEGALIZ "));
            q.setParam(u"BIRKA", birka);
            q.exec();
        }
        q.setSql(QStringLiteral("update O_TEKATLIK set nelegaliz='F' where nelegaliz is null"));
        q.exec();
        tr.commitRetaining();
    } catch (...) {
        if (tr.active()) tr.rollbackRetaining();
        throw;
    }
    if (MainFormDati->ZOVADE_DB_TRAN().active()) MainFormDati->ZOVADE_DB_TRAN().commitRetaining();
}

int UzstaditApstiprinasanasPazimes() {
    static const char* const tabulas[][2] = {{"O_PAVADZ", "NELEGALIZ"},
                                             {"O_PARPAV", "NELEGALIZ"},
                                             {"O_PAVOUT", "NELEGALIZ"},
                                             {"O_PRATL_PAV", "NEAPSTIPR"},
                                             {"O_ATGPAV", "NELEGALIZ"}};
    int rez = 0;
    for (const auto& t : tabulas) {
        try {
            db::Query q(GalvenaisSavienojums(),
                        QStringLiteral("UPDATE %1 SET %2='F' WHERE %2 IS NULL OR (%2<>'F' AND %2<>'T')")
                            .arg(QLatin1String(t[0]), QLatin1String(t[1])));
            q.exec();
        } catch (const std::exception&) {
            --rez;
        }
    }
    return rez;
}

void TekAtlikOptimizacija(const QString& filtrs, QStatusBar* statusaJosla, bool aizpilditNulles,
                          bool sutitServisaEpastu) {
    db::Connection& c = GalvenaisSavienojums();
    QStringList nodalasKolonnas;
    {
        db::Query k(
            c, QStringLiteral("SELECT TRIM(F.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS F JOIN RDB$FIELDS T ON "
                              "T.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE WHERE F.RDB$RELATION_NAME = 'N_DEPART' "
                              "AND T.RDB$FIELD_TYPE IN (7, 8, 16)"));
        for (k.open(); !k.eof(); k.next())
            nodalasKolonnas << k.field(0).asString().trimmed();
    }
    const QString nos = TekAtlikumuFiltrs(filtrs, nodalasKolonnas);
    InsertOperacija(QStringLiteral("J"), QStringLiteral("Tk.At.Optimiz"), QStringLiteral("O_TEKATLIK"),
                    QDate::currentDate(), 0,
                    QStringLiteral("Filtrs=") + filtrs + QStringLiteral(" VaiPildit0=") +
                        QString::number(aizpilditNulles ? 1 : 0) + QStringLiteral(" SenServiceMail=") +
                        QString::number(sutitServisaEpastu ? 1 : 0));
    QString adrese;
    if (sutitServisaEpastu)
        adrese = db::scalar<QString>(c, QStringLiteral("SELECT SERVIS_MAIL FROM N_ISI2")).trimmed();
    const auto sutit = [&](const QString& teksts) {
        if (!adrese.isEmpty())
            ServisaEpasts().SendEMail(QString(), teksts, adrese, QString(),
                                      QStringLiteral("Tekosie atlikumi"));
    };
    const auto statuss = [&](const QString& t) {
        if (statusaJosla) statusaJosla->showMessage(t);
    };
    const QString kludasTeksts = TranslateLine(
        QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"), QStringLiteral("Kļūda:\n"));
    sutit(QStringLiteral("Tekošo atlikumu pārrēķins - sākums"));
    statuss(QStringLiteral("Uzstādu apstiprināšanas pazīmi ..."));
    if (UzstaditApstiprinasanasPazimes() < 0)
        sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda procesā 1"));

    db::Transaction& tr = MainFormDati->TRAN_APREKINS();
    tr.ensureStarted();
    db::Query q(c, QStringLiteral("update O_TEKATLIK set nelegaliz='F' where nelegaliz is null"), &tr);
    q.exec();
    db::Query nodalas(c,
                      QStringLiteral("SELECT ISN, GNOS FROM N_DEPART") +
                          (nos.isEmpty() ? QString() : QStringLiteral(" WHERE ") + nos),
                      &tr);
    nodalas.open();
    nodalas.fetchAll();
    nodalas.first();
    for (; !nodalas.eof(); nodalas.next()) {
        const int isn = nodalas.field(u"ISN").asInt();
        const QString gnos = nodalas.field(u"GNOS").asString();
        const auto nodalasTeksts = [&](const QString& kluda) {
            return QStringLiteral("Nodaļa :") + gnos + QLatin1Char('\n') + kludasTeksts + kluda;
        };
        statuss(QStringLiteral("Ievietoju nodaļu: ") + gnos);
        try {
            TStoredProc& p = MainFormDati->TekAtlikProcOptimiz;
            p.ClearParams();
            p.SetParam(QStringLiteral("ISNODALA"), isn);
            p.ExecProc();
        } catch (const std::exception& e) {
            MyErrorHandle(QStringLiteral("TekAtlProcOptimiz-1"), nodalasTeksts(QString::fromUtf8(e.what())));
        }
        try {
            if (tr.active()) tr.commitRetaining();
        } catch (const std::exception& e) {
            MyErrorHandle(QStringLiteral("TekAtlProcOptimiz-2"), nodalasTeksts(QString::fromUtf8(e.what())));
            sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda pie tranzakcijas apstiprināšanas (1) ") +
                  QString::fromUtf8(e.what()));
        }
        if (aizpilditNulles) {
            statuss(QStringLiteral("Ievietoju 0 atlikumus nodaļā: ") + gnos);
            TekSmilsulkstenis s;
            try {
                // in the transaction that holds the procedure's own new rows, so none is doubled
                db::Query z(c,
                            QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) "
                                           "SELECT P.ISN, :ISNODALA, 0, 'F' FROM N_KLPREC P WHERE NOT EXISTS "
                                           "(SELECT 1 FROM O_TEKATLIK T WHERE T.ISNODALA = :ISNODALA AND "
                                           "T.ISPRECE = P.ISN)"));
                z.setParam(u"ISNODALA", isn);
                z.exec();
            } catch (const std::exception& e) {
                MyErrorHandle(QStringLiteral("TekAtlProcOptimiz-3"),
                              nodalasTeksts(QString::fromUtf8(e.what())));
                sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda pie 0 atlikumu ievietošanas ") +
                      QString::fromUtf8(e.what()) + QLatin1Char('-') + gnos);
            }
        }
    }
    statuss(QStringLiteral("Apstiprinu tranzakciju ..."));
    try {
        if (tr.active()) tr.commitRetaining();
    } catch (const std::exception& e) {
        sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda pie tranzakcijas apstiprināšanas (2) ") +
              QString::fromUtf8(e.what()));
    }
    try {
        if (MainFormDati->ZOVADE_DB_TRAN().active()) MainFormDati->ZOVADE_DB_TRAN().commitRetaining();
    } catch (const std::exception& e) {
        sutit(QStringLiteral("Tekošo atlikumu pārrēķins - kļūda pie tranzakcijas apstiprināšanas (3) ") +
              QString::fromUtf8(e.what()));
    }
    statuss(QStringLiteral("Process pabeigts"));
    sutit(QStringLiteral("Tekošo atlikumu pārrēķins - process pabeigts "));
}
