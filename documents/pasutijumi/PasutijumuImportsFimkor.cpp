#include "documents/pasutijumi/PasutijumuImportsFimkor.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"

namespace {

struct FimkorRinda {
    const office::SheetTable& t;
    const QVector<QVariant>& r;
    int nr;

    QVariant sunas(const char* kolonna) const {
        const int i = t.fieldIndex(QString::fromUtf8(kolonna));
        if (i < 0)
            throw core::Error(QStringLiteral("Failā nav kolonnas \"%1\"").arg(QString::fromUtf8(kolonna)));
        return r.value(i);
    }
    QString teksts(const char* kolonna) const {
        const QVariant v = sunas(kolonna);
        if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
        return v.toString();
    }
    double skaitlis(const char* kolonna) const {
        const QVariant v = sunas(kolonna);
        if (v.typeId() == QMetaType::Double) return v.toDouble();
        if (const auto n = core::parseNumber(v.toString().trimmed())) return *n;
        throw core::Error(QStringLiteral("%1. rindas kolonnā \"%2\" nav skaitlis: %3")
                              .arg(nr)
                              .arg(QString::fromUtf8(kolonna), v.toString()));
    }
    QDate datums(const char* kolonna) const {
        const QVariant v = sunas(kolonna);
        if (v.typeId() == QMetaType::QDate) return v.toDate();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
        const QDate d = QDate::fromString(v.toString().trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            throw core::Error(QStringLiteral("%1. rindas kolonnā \"%2\" nav datums: %3")
                                  .arg(nr)
                                  .arg(QString::fromUtf8(kolonna), v.toString()));
        return d;
    }
};

} // namespace

QString IzklajlapasImportaKluda(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("TPasutijumi"), atslega,
                         QStringLiteral("Kļūda importējot datus !!!\n")) +
           teksts;
}

std::optional<double> IzklajlapasSkaitlis(const QVariant& v) {
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    if (v.typeId() == QMetaType::QString) return core::parseNumber(v.toString().trimmed());
    return std::nullopt;
}

FimkorImportaIznakums ImportsNoFimkor(db::Connection& c, const QString& fails,
                                      const std::function<void(const QString&)>& zinot) {
    FimkorImportaIznakums iz;
    int nr = 1;
    try {
        office::SheetTable t;
        QString kluda;
        if (!office::SheetReader::readSheet(fails, {}, t, &kluda)) throw core::Error(kluda);
        for (const QVector<QVariant>& r : t.rows) {
            ++nr;
            const FimkorRinda rinda{t, r, nr};
            const QString cav = rinda.teksts("CAV #");
            if (cav.trimmed().isEmpty()) break;
            // the number as it was written: a stray blank is not the registered number
            const int otrs =
                db::scalar<int>(c,
                                QStringLiteral("SELECT FIRST 1 ISKLIENT FROM N_KL_STRV WHERE CAV_NR = :C "
                                               "ORDER BY ISN"),
                                {{"C", cav}}, 0);
            if (otrs < 1) {
                iz.neregistreti << cav;
                zinot(QStringLiteral("CAV ") + cav + QStringLiteral(" nav reģistrēts !!!"));
                continue;
            }
            const QString pircejs = rinda.teksts("Pircēja kods").trimmed();
            if (pircejs.isEmpty()) {
                iz.bezPircejaKoda << cav;
                zinot(TranslateLine(
                          QStringLiteral("TPasutijumi"),
                          QStringLiteral("PastjumusaemananoFimkorXLSfaila1ClickM2"),
                          QStringLiteral("Rindai nav pircēja koda, pasūtījums netika ielasīts: CAV")) +
                      QLatin1Char(' ') + cav);
                continue;
            }
            TO_paspavTable p;
            p.NR_PAVADZ = rinda.teksts("PZ numurs");
            p.DATUMS = rinda.datums("DATUMS");
            p.DAT_PIEGADE = p.DATUMS;
            p.ISNODALA = NodalaPecKoda(rinda.teksts("Nodaļa").trimmed(), 1);
            p.KL_IDKODS = pircejs;
            p.ISAGENTS = AgentsAtrastVaiIevietot(rinda.teksts("Aģents"));
            p.ISMASINA = MasinaAtrastVaiIevietot(rinda.teksts("Kontraktors"), QString());
            p.ISKLIENT_OTRS = otrs;
            p.PIEGADPIRCEJS = 2;
            p.CAV_NR = cav;
            p.TRANSP_VEIDS = rinda.teksts("Transporta aprēķina veids") == u"PPR" ? 1 : 0;
            p.OperacijuPiezimes = QStringLiteral("No Fimkor XLS faila");
            const double daudzums = rinda.skaitlis("Daudzums");
            const std::pair<const char*, const char*> rindas[] = {{"TRPAK Klientam", "Cena bez PVN klientam"},
                                                                  {"TRPAK mežam", "Cena bez PVN mežam"}};
            std::pair<QString, double> vertibas[2];
            for (int i = 0; i < 2; ++i)
                vertibas[i] = {rinda.teksts(rindas[i].first).trimmed(), rinda.skaitlis(rindas[i].second)};
            p.O_PASPAVInsert();
            for (const auto& [artikuls, cena] : vertibas) {
                p.ISPRECE = 0;
                p.ARTIKULS = artikuls;
                p.DAUDZUMS = daudzums;
                p.APSTIPRIN_DAUDZ = daudzums;
                p.CenaArPVN = false;
                p.CENA = cena;
                p.O_PASPRCInsert();
            }
            p.Saglabat();
            ++iz.pasutijumi;
        }
    } catch (const core::Error& e) {
        iz.partraukts = true;
        zinot(
            IzklajlapasImportaKluda(QStringLiteral("PastjumusaemananoFimkorXLSfaila1ClickM1"), e.message()));
        return iz;
    }
    zinot(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("Imports1"),
                        QStringLiteral("Imports pabeigts !!!")));
    return iz;
}
