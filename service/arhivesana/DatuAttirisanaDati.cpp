#include "service/arhivesana/DatuAttirisanaDati.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/Cenas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/PrivateFile.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

// Document headers by the date that decides their age, with their lines.
struct Dokumenti {
    const char* galva;
    const char* datums;
    const char* rindas[2];
    const char* saite;
    const char* zurnals[2]; // the log lines of the lines' and the headers' steps
};
const Dokumenti kDokumenti[] = {
    {"O_PAVADZ",
     "DAT_SANEM",
     {"O_PRECE", nullptr},
     "ISPAVADZ",
     {"Dzēšu saņemtās zovade", "Dzēšu saņemtās pavadzīmes"}},
    {"O_PARPAV",
     "DATUMS",
     {"O_PARPRC", nullptr},
     "ISPARVPAV",
     {"Dzēšu pārvietotās zovade", "Dzēšu pārvietošanas pavadzīmes"}},
    {"O_ATGPAV",
     "DATUMS",
     {"O_ATGPRC", "O_ATGSADAL"},
     "ISATGPAV",
     {"Dzēšu atgrieztās zovade", "Dzēšu atgriešanas pavadzīmes"}},
    {"O_PAVOUT",
     "DATUMS",
     {"O_PRCOUT", nullptr},
     "ISPAVOUT",
     {"Dzēšu izrakstītās zovade", "Dzēšu aizrakstīšanas pavadzīmes"}},
    {"O_PRATL_PAV",
     "DATUMS",
     {"O_PRATL_PRC", "O_PRATL_3D"},
     "ISPRATLPAV",
     {"Dzēšu atlikumu zovade", "Dzēšu atlikumu pavadzīmes"}},
    {"O_PARCPV",
     "DATUMS",
     {"O_PARCPR", nullptr},
     "ISPARCPV",
     {"Dzēšu pārcenošanas zovade", "Dzēšu pārcenošanas aktus"}},
    {"O_APMAKS",
     "APMAKS_DAT",
     {"O_APMPAV", nullptr},
     "ISAPMAKS",
     {"Dzēšu apmaksas (detaļas)", "Dzēšu apmaksas"}},
    {"O_PASPAV",
     "DATUMS",
     {"O_PASPRC", nullptr},
     "ISPASPAV",
     {"Dzēšu pasūtījumus (detaļas)", "Dzēšu pasūtījumus"}},
};

class Protokols {
public:
    Protokols(const QString& fails, ui::IProgress& p) : m_f(fails), m_p(p) {}
    void operator()(const QString& teksts) {
        m_p.line(teksts);
        if (m_f.fileName().isEmpty()) return;
        if (!m_f.isOpen() && !m_f.open(QIODevice::Append | QIODevice::Text)) return;
        const QDateTime t = core::now();
        m_f.write((t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss ")) + teksts + QLatin1Char('\n')).toUtf8());
        m_f.flush();
    }

private:
    QFile m_f;
    ui::IProgress& m_p;
};

double PedejaIepirkumaCena(db::Connection& c, int prece, int nodala) {
    return db::scalar<double>(
        c,
        QStringLiteral("SELECT FIRST 1 L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) FROM O_PRECE L "
                       "JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = :P AND "
                       "H.ISNODALA = :N ORDER BY H.DAT_SANEM DESCENDING, L.ISN DESCENDING"),
        {{"P", prece}, {"N", nodala}});
}

QDateTime Diena(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QString AttirisanasKopijasFails(const QString& izvadesMape, const QString& arhivs) {
    QString v = QFileInfo(arhivs).fileName();
    const int p = v.indexOf(QLatin1Char('.'));
    if (p >= 0) v = v.left(p);
    v = DrossArhivaVards(v);
    if (v.isEmpty()) v = QStringLiteral("ATTIRISANA");
    return QDir(izvadesMape).filePath(v + QStringLiteral(".CPY"));
}

QString VeidotAttirisanasKopiju(const AttirisanasKopija& k, ui::IProgress& progress) {
    for (const GbakKomanda* g : {&k.kopija, &k.atjaunosana})
        if (g->riks.isEmpty() || !QFileInfo(g->riks).isFile())
            return QStringLiteral("Datu bāzes kopēšanas rīks gbak nav atrasts.");
    if (QFileInfo::exists(k.arhivs)) return QStringLiteral("Šāds datu kopijas fails jau eksistē.");
    // the backup file and the archive database being restored in a folder of this run's own beside the
    // archive, which only the owner may enter and which goes when the copy ends: the database takes the
    // archive's name only when the restore ended well, so a failure, a stop or a kill never leaves half
    // a database in its place or the firm's data readable by others
    const core::PrivateSideFolder darba(k.arhivs);
    if (!darba.isValid()) return QStringLiteral("Datu kopiju neizdevās veikt.");
    const QString cpy = AttirisanasKopijasFails(darba.path(), k.arhivs);
    const QString pagaidu = darba.file(QFileInfo(k.arhivs).fileName());
    proc::RunOptions o;
    o.env = {{QStringLiteral("ISC_USER"), k.lietotajs.isEmpty() ? QStringLiteral("SYSDBA") : k.lietotajs}};
    if (!k.parole.isEmpty()) o.env.append({QStringLiteral("ISC_PASSWORD"), k.parole});
    o.stop = [&progress] {
        ui::pump();
        return progress.cancelled();
    };
    const auto skriet = [&](const GbakKomanda& g, const QStringList& faili) {
        const proc::RunResult r = proc::run(g.riks, g.opcijas + faili, o);
        if (r.stopped) throw core::Cancelled();
        return r.started && r.finished && r.exitCode == 0;
    };
    if (!skriet(k.kopija, {k.datuBaze, cpy}) || QFileInfo(cpy).size() == 0)
        return QStringLiteral("Datu kopiju neizdevās veikt.");
    if (!skriet(k.atjaunosana, {cpy, pagaidu}) || !core::setPrivatePermissions(pagaidu) ||
        !QFile::rename(pagaidu, k.arhivs))
        return QStringLiteral("Datu kopiju neizdevās atjaunot arhīva failā.");
    return {};
}

QString ParbauditArhivu(db::Connection& darba, const db::ConnectParams& arhivs, const QDate& d, bool svaiga) {
    std::unique_ptr<db::Connection> a;
    try {
        a = db::Connection::attach(arhivs);
    } catch (const std::exception&) {
        return QStringLiteral("Datu kopijas failu nevar atvērt.");
    }
    for (const Dokumenti& k : kDokumenti) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < :D")
                                .arg(QString::fromLatin1(k.galva), QString::fromLatin1(k.datums));
        const int sava = db::scalar<int>(darba, sql, {{"D", Diena(d)}});
        const int arh = db::scalar<int>(*a, sql, {{"D", Diena(d)}});
        if (svaiga ? arh != sava : arh < sava)
            return QStringLiteral("Datu kopijā nav visu dokumentu (%1: %2 no %3).")
                .arg(QString::fromLatin1(k.galva))
                .arg(arh)
                .arg(sava);
    }
    return {};
}

void Attirit(db::Connection& c, const QString& lietotajs, const AttirisanasParametri& p,
             const QString& zurnalaFails, ui::IProgress& progress) {
    (void)lietotajs;
    Protokols log(zurnalaFails, progress);
    const QDate d = p.datums;
    const int cena = std::clamp(p.pardCenasNr, 1, 13);
    log(QStringLiteral("************** SĀKU PROCESU ****************"));
    log(QStringLiteral("Preču atlikumi    :") + (p.preces ? QStringLiteral("-1") : QStringLiteral("0")));
    log(QStringLiteral("Klientu atlikumi  :") + (p.klienti ? QStringLiteral("-1") : QStringLiteral("0")));
    log(QStringLiteral("Dzēšana           :") + (p.dzest ? QStringLiteral("-1") : QStringLiteral("0")));
    log(QStringLiteral("Iepirkuma cena    :") + (p.iepCena == 1 ? QStringLiteral("Vidējās iepirkuma cenās")
                                                                : QStringLiteral("Pēdējās iepirkuma cenās")));
    log(QStringLiteral("Pārdošanas cena   :") + QString::number(cena));

    if (p.preces) {
        log(QStringLiteral("Sāku likt datus saņemšanā"));
        std::vector<std::pair<int, QString>> nodalas;
        {
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                nodalas.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
        }
        for (size_t i = 0; i < nodalas.size(); ++i) {
            progress.check();
            const auto& [nodala, nos] = nodalas[i];
            const db::Params atrast{{"D", Diena(d)}, {"N", nodala}};
            if (db::scalar<int>(
                    c,
                    QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ WHERE DAT_SANEM = :D AND DAT_PAVADZ = :D "
                                   "AND NR_PAVADZ = 'AUTO' AND ISKLIENT = 1 AND ISNODALA = :N"),
                    atrast) > 0) {
                log(QStringLiteral("NODAĻA ") + nos + QStringLiteral(" Jau ir ievietota saņemšanā"));
                continue;
            }
            struct Rinda {
                int prece;
                double daudzums, pardCena, nodoklis;
            };
            std::vector<Rinda> rindas;
            {
                db::Query q(
                    c, QStringLiteral("SELECT ATL.ISPRECE, SUM(ATL.DAUDZUMS), K.PARDCENA%1, K.NODOKLIS FROM "
                                      "ATLSARNODALA(:N, :D1) ATL JOIN N_KLPREC K ON K.ISN = ATL.ISPRECE "
                                      "GROUP BY ATL.ISPRECE, K.PARDCENA%1, K.NODOKLIS ORDER BY ATL.ISPRECE")
                           .arg(cena));
                q.setParams({{"N", nodala}, {"D1", Diena(d.addDays(-1))}});
                for (q.open(); !q.eof(); q.next())
                    rindas.push_back({q.field(0).asInt(), q.field(1).asDouble(), q.field(2).asDouble(),
                                      q.field(3).asDouble()});
            }
            db::SaveScope save(c);
            rakstitaji::SummasVelak summas(c);
            int galva = 0;
            QStringList slani;
            for (size_t j = 0; j < rindas.size(); ++j) {
                log(QStringLiteral("Nodaļa %1/%2 Prece %3/%4")
                        .arg(i + 1)
                        .arg(nodalas.size())
                        .arg(j + 1)
                        .arg(rindas.size()));
                // the first header holds rows 1 to 9999, each further one 10000
                if (j == 0 || (j + 1) % 10000 == 0) {
                    db::Query h(
                        c, QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, "
                                          "ISNODALA, NELEGALIZ, QUIVO_EXPORT, APMAKS_SUM, ATGPRECSUM, "
                                          "ISAGENTS) VALUES (:D, :D, 'AUTO', 1, :N, 'F', 'F', 0, 0, 1) "
                                          "RETURNING ISN"));
                    h.setParams(atrast);
                    h.exec();
                    galva = h.field(0).asInt();
                }
                const Rinda& r = rindas[j];
                if (!(std::abs(r.daudzums) > 0.00001)) continue;
                const double iep = p.iepCena == 1
                                       ? InventarizacijasCena(c, r.prece, nodala, slani, d.addDays(-1),
                                                              r.daudzums, r.daudzums, 0)
                                       : PedejaIepirkumaCena(c, r.prece, nodala);
                db::Query l(c, QStringLiteral(
                                   "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, CENA, DAUDZUMS, "
                                   "NODOKLIS, ATLAIDE, PARD_CENA) VALUES (:H, :P, 1, :C, :Q, :V, 0, :PC)"));
                l.setParams({{"H", galva},
                             {"P", r.prece},
                             {"C", iep},
                             {"Q", r.daudzums},
                             {"V", r.nodoklis},
                             {"PC", r.pardCena}});
                l.exec();
                summas.Pievienot(QStringLiteral("O_PRECE"), galva);
            }
            if (rindas.empty()) continue; // nothing to carry: no header either
            summas.Aprekinat();
            save.commit();
        }
    }

    if (p.klienti) {
        log(QStringLiteral("Apstrādāju klientu atlikumus"));
        std::vector<std::pair<int, QString>> klienti;
        {
            db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS, ISN"));
            for (q.open(); !q.eof(); q.next())
                klienti.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
        }
        // all balances first, read grouped as the reports read them, then written as one unit
        std::vector<qint64> keys;
        for (const auto& [k, nos] : klienti) {
            log(nos);
            keys.push_back(k);
        }
        progress.check();
        const QHash<qint64, double> b = KlientuBilances(c, keys, false, db::Condition(), Diena(d));
        std::vector<double> bilances;
        for (qint64 k : keys)
            bilances.push_back(b.value(k));
        db::SaveScope save(c);
        for (size_t i = 0; i < klienti.size(); ++i) {
            db::Query u(
                c, QStringLiteral(
                       "UPDATE N_KLIENT SET SAKATLSUM = :S, SAKATLDAT = :D, SAKATLAPM = 0 WHERE ISN = :K"));
            u.setParams({{"S", bilances[i]}, {"D", Diena(d)}, {"K", klienti[i].first}});
            u.exec();
        }
        save.commit();
    }

    if (p.dzest) {
        for (const Dokumenti& k : kDokumenti) {
            progress.check();
            const QString galvas = QStringLiteral("SELECT ISN FROM %1 WHERE %2 < :D")
                                       .arg(QString::fromLatin1(k.galva), QString::fromLatin1(k.datums));
            // lines with their headers, one unit per kind of document
            db::SaveScope save(c);
            rakstitaji::SummasVelak summas(c);
            log(QString::fromUtf8(k.zurnals[0]));
            for (const char* r : k.rindas) {
                if (!r) continue;
                db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)")
                                   .arg(QString::fromLatin1(r), QString::fromLatin1(k.saite), galvas));
                q.setParams({{"D", Diena(d)}});
                q.exec();
            }
            log(QString::fromUtf8(k.zurnals[1]));
            db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE %2 < :D")
                               .arg(QString::fromLatin1(k.galva), QString::fromLatin1(k.datums)));
            q.setParams({{"D", Diena(d)}});
            q.exec();
            summas.Aprekinat();
            save.commit();
        }
    }
    log(QStringLiteral("*********** PROCESS BEIDZIES ***************"));
}
