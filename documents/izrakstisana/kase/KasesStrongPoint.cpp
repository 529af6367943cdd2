#include "documents/izrakstisana/kase/KasesStrongPoint.h"
#include "common/data/Lietotajs.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "documents/izrakstisana/kase/KasesFailuUzskaite.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/kase/KasesLauki.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include <QDir>
#include <QFileInfo>

namespace {

// The text after "<field>" on its line up to the next "</".
std::optional<QString> eipLauks(const QString& rinda, const QString& tags) {
    const int i = rinda.indexOf(tags);
    if (i < 0) return std::nullopt;
    const int s = i + int(tags.size());
    const int b = rinda.indexOf(QStringLiteral("</"), s);
    return b < 0 ? rinda.mid(s) : rinda.mid(s, b - s);
}

QString spTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("TNoKases"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

std::vector<StrongPointIeraksts> LasitStrongPoint(const QByteArray& baiti, const QString& fails) {
    const QString formats = QStringLiteral("StrongPoint EIP");
    std::vector<StrongPointIeraksts> r;
    static const QString nosaukumi[4] = {QStringLiteral("<I07_KODAS>"), QStringLiteral("<I07_SUMA>"),
                                         QStringLiteral("<T_KIEKIS>"), QStringLiteral("<I07_PVM>")};
    static const QString lauki[3] = {QStringLiteral("summa"), QStringLiteral("daudzums"),
                                     QStringLiteral("PVN")};
    static const core::OuterNumber veidi[3] = {core::OuterNumber::Sum, core::OuterNumber::Quantity,
                                               core::OuterNumber::Sum};
    // the numbers as the workstation writes them
    const core::OuterNumberFormat skaitli{core::decimalSeparator(), false};
    const std::vector<KasesRinda> rindas = KasesRindas(baiti, fails, formats);
    // a tagged file: its first line opens a tag
    if (!rindas.empty() && !rindas.front().teksts.trimmed().startsWith(u'<'))
        KasesNavFormata(core::OuterPlace{fails, rindas.front().nr}, formats);
    std::optional<QString> vertibas[4];
    int sakums = 0;      // the line of the open record's <I07>, 0 outside one
    bool beigas = false; // an empty code ends the file
    for (const KasesRinda& x : rindas) {
        if (beigas) break;
        if (sakums == 0) {
            if (!x.teksts.contains(QStringLiteral("<I07>"))) continue;
            sakums = x.nr;
            for (auto& v : vertibas)
                v.reset();
        } else if (x.teksts.contains(QStringLiteral("<I07>"))) {
            // a record opened inside another: the first was cut
            KasesNavFormata(core::OuterPlace{fails, x.nr}, formats);
        }
        for (int i = 0; i < 4; ++i)
            if (!vertibas[i]) vertibas[i] = eipLauks(x.teksts, nosaukumi[i]);
        if (!x.teksts.contains(QStringLiteral("</I07>"))) continue;
        const core::OuterPlace kur{fails, sakums};
        sakums = 0;
        StrongPointIeraksts ie;
        ie.kods = vertibas[0].value_or(QString()).trimmed();
        if (ie.kods.isEmpty()) {
            beigas = true;
            break;
        }
        bool ok = false;
        const qlonglong n = ie.kods.toLongLong(&ok);
        if (!ok || n <= 0 || n > 2147483647)
            throw core::Error(core::outerLineMessage(
                kur, QStringLiteral("preces kods \"%1\" nav preces atslēga").arg(ie.kods.left(40))));
        ie.kods = QString::number(n);
        double* v[3] = {&ie.summa, &ie.daudzums, &ie.pvn};
        for (int i = 0; i < 3; ++i)
            if (vertibas[i + 1]) *v[i] = KasesSkaitlis(*vertibas[i + 1], kur, lauki[i], veidi[i], 1, skaitli);
        r.push_back(ie);
    }
    // a record without its end: the file was cut in it
    if (sakums != 0) KasesNavFormata(core::OuterPlace{fails, sakums}, formats);
    // every tag line ends with its line end: a last line without one was cut while it was written
    if (!rindas.empty() && rindas.back().pedeja)
        KasesNavFormata(core::OuterPlace{fails, rindas.back().nr}, formats);
    return r;
}

QStringList StrongPointFaili(const QString& mape, const QDate& diena) {
    const QString dala = QStringLiteral("RIV_SALES_D") + diena.toString(QStringLiteral("yyyyMMdd")) + u'_';
    QStringList r;
    const QDir d(mape);
    for (const QString& f : d.entryList({QStringLiteral("*.EIP")}, QDir::Files, QDir::Name))
        if (f.contains(dala)) r << d.filePath(f);
    return r;
}

StrongPointRezultats GramatotStrongPoint(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                         const std::vector<StrongPointIeraksts>& ieraksti,
                                         const std::function<void(const QString&)>& statuss,
                                         const std::function<void()>& sakt) {
    QString numurs, nelegaliz;
    int klients = 0;
    {
        db::Query q(c, QStringLiteral("SELECT NR_PAVADZ, NELEGALIZ, ISKLIENT FROM O_PAVOUT WHERE ISN = :P"));
        q.setParam(u"P", pavadzime);
        q.open();
        if (q.eof()) return {};
        numurs = q.field(0).asString();
        nelegaliz = q.field(1).asString();
        klients = q.field(2).asInt();
    }
    db::Query prece(c, QStringLiteral("SELECT ISN, NODOKLIS, IMPPOSCENA0 FROM N_KLPREC WHERE ISN = :ISN"));
    StrongPointRezultats rez;
    // a lock conflict on a stock row books the whole run again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        rez = {};
        IzrVieniba save(c);
        if (sakt) sakt();
        TO_prcoutTable w(c, l);
        w.ISPAVOUT = int(pavadzime);
        w.ISKLIENT = klients; // the client's own price for goods the writer prices
        w.NR_PAVADZ = numurs;
        w.NELEGALIZ = nelegaliz;
        w.KustetAtlikumu = true;
        w.OperacijuPiezimes = QStringLiteral("NO STRONGPOINT POS");
        QString kods;
        try {
            for (const StrongPointIeraksts& x : ieraksti) {
                kods = x.kods;
                const int isn = kods.toInt();
                prece.close();
                prece.setParam(u"ISN", isn);
                prece.open();
                if (prece.eof() || prece.field(0).asInt() <= 0) {
                    if (x.daudzums == 0) continue;
                    if (statuss)
                        statuss(spTeksts("OptimaImportM2", "Nav atrasts") + QStringLiteral(" Isn=") + kods);
                    rez.nezinamas << QStringLiteral("Nav atrasts Isn=%1 Daudzums=%2 summa=%3")
                                         .arg(kods, core::shortestText(x.daudzums),
                                              core::shortestText(x.summa));
                    continue;
                }
                const double nodoklis = prece.field(1).asDouble();
                const bool sistemasCena = prece.field(2).asString().trimmed() == QLatin1String("T");
                w.ISPRECE = isn;
                w.DAUDZUMS = x.daudzums;
                w.CENA = x.daudzums == 0 || sistemasCena
                             ? 0
                             : (x.summa + x.pvn) / (nodoklis / 100 + 1) / x.daudzums;
                w.O_PRCOUTInsert();
                if (w.RindasISN != 0) ++rez.gramatotas;
            }
        } catch (const rakstitaji::Konflikts&) {
            throw;
        } catch (const core::Error& e) {
            rez.kluda = e.message() + QStringLiteral(" Isn=") + kods;
        }
        w.Saglabat();
        save.commit();
    });
    return rez;
}

void NolasitStrongPoint(db::Connection& c, qint64 pavadzime, const KasesVide& v) {
    const auto zina = [&](const QString& t) {
        if (v.zina) v.zina(t);
    };
    QDate datums;
    int nodala = 0;
    {
        db::Query q(c, QStringLiteral("SELECT ISNODALA, DATUMS FROM O_PAVOUT WHERE ISN = :P"));
        q.setParam(u"P", pavadzime);
        q.open();
        if (q.eof()) return;
        nodala = q.field(0).asInt();
        datums = q.field(1).asDate();
    }
    const QString mape = KaseDirMape(c, nodala);
    if (mape.isEmpty()) {
        zina(
            TranslateLine(QStringLiteral("NoKases"), QStringLiteral("StrongPointImport1"),
                          QStringLiteral("Nav iestatīts POS katalogs (nodaļu sarakstā-Kases katalogs) !!!")));
        return;
    }
    const QString tags = QStringLiteral("TNoKases::StrongPointImport");
    if (!QFileInfo(mape).isDir()) {
        if (v.kluda)
            v.kluda(tags,
                    spTeksts("StrongPointImportM1", "Nav atrodams katalogs vai katalogā nav EIP failu :") +
                        mape + QStringLiteral(" ???\nKatalogs nav atrasts"));
        return;
    }
    StrongPointRezultats r;
    try {
        // every file of the day read and checked before anything is booked
        std::vector<StrongPointIeraksts> ieraksti;
        QByteArray visi;
        QStringList vardi;
        for (const QString& f : StrongPointFaili(mape, datums)) {
            const QByteArray b = core::readOuterFile(f, core::OuterFile::Csv);
            for (const StrongPointIeraksts& x : LasitStrongPoint(b, QFileInfo(f).fileName()))
                ieraksti.push_back(x);
            visi += b;
            vardi << QFileInfo(f).fileName();
        }
        if (ieraksti.empty()) return;
        const KasesFails zime =
            KasesFailaZime(vardi.join(QStringLiteral(", ")), visi, vardi.first(), vardi.last());
        if (!KasesGramatotVienreiz(c, pavadzime, 23, zime, v, [&](const std::function<void()>& zimet) {
                r = GramatotStrongPoint(c, v.lietotajs, pavadzime, ieraksti, v.statuss, zimet);
            }))
            return;
    } catch (const core::Error& e) {
        zina(e.message());
        return;
    }
    if (!r.kluda.isEmpty() && v.kluda)
        v.kluda(tags, spTeksts("StrongPointImportM2", "Kļūda importējot datus no StrongPoint POS :") + u' ' +
                          r.kluda);
    if (!r.nezinamas.isEmpty() && PierakstitNezinamasPardosanas(mape, r.nezinamas, v.sodien))
        RaditNeiegajusoSarakstu(mape, v.sodien);
}
