/*
 * Hands label data to outside programs and draws QR codes. QRDesignReport copies the rows of a
 * statement or data set into a memory table, adds prices, bar codes, dates and supplier names,
 * repeats each row per label, saves the table as a file and starts the designer with its path.
 * CallAlternartPlZimes does a simpler hand-over as CSV. Price calculation is plugged in from
 * outside through one shared function, which has to be set before labels are made if prices are to
 * be computed. Trouble that the user can act on goes to the `zinot` callback.
 */
#include "common/output/Dizainers.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodi.h"
#include "common/output/Excelexport.h"
#include "common/output/UzlimjuDati.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Texts.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/report/Layout.h"
#include "platform/report/Render.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>
#include <cmath>

namespace {

// The one holder of the price function, created at first use. It starts empty, and QRDesignReport
// tests for that before calling it.
UzlimesCenuAprekins& dizCenas() {
    static UzlimesCenuAprekins f;
    return f;
}

QString dizTeksts(const char* atslega, const QString& lv) {
    return TranslateLine(QStringLiteral("my_proc"), QString::fromLatin1(atslega), lv);
}

// The label fields that carry the goods codes ARTIKULS, ARTIKULS2 and ARTIKULS3 as bar-code font text.
const char* const kEanLauki[3] = {"EAN", "EAN2", "EAN3"};

// A data set over the statement with its parameters bound.
void dizVaicajums(db::DataSet& ds, const UzlimjuVaicajums& v) {
    ds.setSelectSql(v.sql);
    for (const auto& [vards, vertiba] : v.parametri.items())
        ds.setParam(vards, vertiba);
}

// In the private folder of working copies: the designer is handed the path, and no other user can
// read the rows or put a file of theirs in its place.
QString dizDatuFails() {
    const QString mape = DokumentuIzvade::DarbaKatalogs();
    for (;;) {
        // The time goes into the name: 05.03.2024 14:07:09 and 52 ms give
        // QRDesign_05_03_2024_14_07_09_52.xml. Colons have to go because Windows does not allow
        // them in file names.
        const QDateTime t = core::now();
        QString vards = QStringLiteral("QRDesign_") + t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                        QLatin1Char('.') + QString::number(t.time().msec());
        vards.replace(QLatin1Char(' '), QLatin1Char('_'))
            .replace(QLatin1Char('.'), QLatin1Char('_'))
            .replace(QLatin1Char(':'), QLatin1Char('_'));
        const QString cels = QDir(mape).filePath(vards + QStringLiteral(".xml"));
        // two launches within one millisecond, of this program or of another of the user's, must not
        // share a file: the name is taken by making the file, which only one of them can
        QFile f(cels);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return cels;
        }
        // Only a name already taken is worth another try with a later time. Any other failure,
        // such as a folder that cannot be written, would repeat forever, so it is thrown.
        if (!f.exists()) throw core::Error(QStringLiteral("Nevar izveidot failu ") + cels);
        QThread::msleep(1);
    }
}

// A comment stored as UTF-8 bytes read through the 8-bit code page comes back as its text; a
// comment that already is proper text (any UTF8 database) stays as it is.
QString dizKomentarsUtf8(const QString& s) {
    // "Ä“" becomes the bytes C4 93, which are the UTF-8 form of "ē", so "ē" comes back. A proper
    // "ēdiens" starts with the byte E7 followed by a plain "d", which is no valid UTF-8, so it is
    // returned unchanged.
    const QByteArray b = core::toCp1257(s);
    // A question mark that the text itself did not have stands for a character the code page
    // lacks.
    if (b.contains('?') && !s.contains(QLatin1Char('?'))) return s; // not 8-bit text at all
    QStringDecoder dek(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString r = dek.decode(b);
    return dek.hasError() ? s : r;
}

// The designer's texts in the session's language, beside the data file it is handed: it reads no
// database, so it gets the rows of its own windows and of the platform's (the preview, the lists, the
// file dialogs) as a file. Latvian needs none.
void dizTeksti(db::Connection& c, const QString& valoda, const QString& datuFails) {
    // The column name goes straight into the statement, which is possible because it can only be
    // one of these two constants. Any other language is treated like Latvian.
    const QString kolonna = valoda == QLatin1String("EN")   ? QStringLiteral("EN")
                            : valoda == QLatin1String("RU") ? QStringLiteral("RU")
                                                            : QString();
    if (kolonna.isEmpty()) return;
    std::vector<core::TextRow> rindas;
    try {
        db::Query q(c,
                    QStringLiteral("SELECT FORM_NAME, COMPONENT_NAME, LV, %1 FROM N_VALODAS WHERE PROGRAM = "
                                   "'KV' AND FORM_NAME IN ('TKorvelaRedaktors', 'TJaunsIzkartojums', "
                                   "'TLapasIestatijumi', 'TKorvelaMain', 'ReportPreview', 'Grid', 'Busy', "
                                   "'FieldSpec', 'Db', 'Render', 'Report') AND %1 IS NOT NULL AND %1 <> ''")
                        .arg(kolonna));
        for (q.open(); !q.eof(); q.next())
            rindas.push_back(
                {q.field(0).asString(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()});
    } catch (const core::Error&) {
        return; // without its texts the designer speaks Latvian
    }
    core::writeTextRows(QFileInfo(datuFails).dir().filePath(QStringLiteral("Korvela.%1.tsv").arg(kolonna)),
                        rindas);
}

} // namespace

// Replaces the function for all later calls; an empty one turns the calculation off, and labels
// then carry the statement's own prices.
void IestatitUzlimesCenuAprekinu(UzlimesCenuAprekins f) {
    dizCenas() = std::move(f);
}

QString KorvelaFails() {
#ifdef Q_OS_WIN
    const QString vards = QStringLiteral("Korvela.exe");
#else
    const QString vards = QStringLiteral("Korvela");
#endif
    // the one installed beside this program first: a file of that name planted in the current
    // folder must not be what runs
    const QString blakus = QDir(QCoreApplication::applicationDirPath()).filePath(vards);
    if (QFileInfo(blakus).isFile()) return blakus;
    // This path is not checked here, so the caller has to test that the file exists, as
    // QRDesignReport does.
    return QDir::current().filePath(vards);
}

// The result tells how far it came: an empty text when no data file was made, otherwise the file's
// path, which is returned even when the designer was not found. The file is not deleted here,
// because a detached designer may still be reading it after the return.
QString QRDesignReport(db::Connection& c, const UzlimjuVaicajums& vaicajums, db::DataSet* dati, int kopijas,
                       bool aprekinatCenas, qint64 nodala, qint64 klients, const QString& izkartojums,
                       const QString& pdfFails, bool rezims4, const DizaineraZinojums& zinot, bool gaidit) {
    // Owns the data set opened for the statement until the function ends. `avots` merely points to
    // it or to the caller's `dati`, which stays the caller's. When both are given, the statement
    // wins.
    std::unique_ptr<db::DataSet> rindas;
    db::DataSet* avots = dati;
    if (!vaicajums.sql.isEmpty()) {
        rindas = std::make_unique<db::DataSet>(c);
        try {
            dizVaicajums(*rindas, vaicajums);
            rindas->open();
        } catch (const core::Error& e) {
            zinot(e.message());
            return {};
        }
        avots = rindas.get();
    }
    // Neither a statement nor a data set: there is nothing to do, and no message is given.
    if (!avots) return {};

    db::MemTable t;
    try {
        // a data set's calculated fields go into the file as values, as the layout reads them
        for (int i = 0; i < avots->fieldCount(); ++i) {
            db::FieldDef d = avots->fieldDef(i);
            d.calculated = false;
            t.defineField(d);
        }
        // Adds a field only where the source has none of that name, so a column of the statement
        // keeps its own type and width.
        auto lauks = [&](const QString& n, db::FieldType tips, int izmers = 0, bool datums = false) {
            if (t.fieldIndex(n) < 0 && std::none_of(t.definedFields().begin(), t.definedFields().end(),
                                                    [&](const db::FieldDef& d) { return d.name == n; }))
                t.defineField(n, tips, izmers, datums);
        };
        lauks("EAN", db::FieldType::Text, 20);
        lauks("EAN2", db::FieldType::Text, 20);
        lauks("EAN3", db::FieldType::Text, 20);
        lauks("PREC_KOMENTARSUFT8", db::FieldType::Blob);
        lauks("GNOS_1", db::FieldType::Text, 26);
        lauks("GNOS_2", db::FieldType::Text, 174);
        lauks("ISGATAVA", db::FieldType::Real);
        lauks("DERLIDZ", db::FieldType::DateTime, 0, true);
        lauks("PIEGADAT", db::FieldType::Text, 200);
        for (int n = 1; n <= 16; ++n) {
            lauks(QStringLiteral("CENAPAR%1").arg(n), db::FieldType::Real);
            lauks(QStringLiteral("AKCIJAS_C%1").arg(n), db::FieldType::Real);
            lauks(QStringLiteral("PIRMSAKCC%1").arg(n), db::FieldType::Real);
            lauks(QStringLiteral("AKCIJANO%1").arg(n), db::FieldType::DateTime, 0, true);
            lauks(QStringLiteral("AKCIJALDZ%1").arg(n), db::FieldType::DateTime, 0, true);
        }
        t.open();
    } catch (const core::Error& e) {
        zinot(
            dizTeksts("QRDesignReport2", QStringLiteral("Lūdzu sākumā aizverat redaktoru !!!\nPaziņojums:")) +
            e.message());
        return {};
    }

    // Just the fields that came from the source are copied one by one further down; the added ones
    // are computed.
    const int avotaLauki = avots->fieldCount();
    // A column the statement lacks gives a negative index. The rows are then filled without the
    // fields derived from it, so one routine serves statements with different columns.
    auto idx = [&](const char* n) { return avots->fieldIndex(QString::fromLatin1(n)); };
    const int iGnos = idx("GNOS"), iDaudz = idx("DAUDZUMS"), iIsn = idx("ISN"), iLitr = idx("LITRAZA"),
              iDer = idx("DERDIENAS"), iPiegad = idx("ISPRKLIENT"), iKom = idx("PREC_KOMENTARS"),
              iPvn = idx("PREC_PVN"), iCena1 = idx("PARDCENA1"), iAkcNo = idx("AKCIJA_NO");
    const int iArt[3] = {idx("ARTIKULS"), idx("ARTIKULS2"), idx("ARTIKULS3")};
    // the barcode fields the layout draws: a code there that is no EAN-13 prints as a blank, so the
    // clerk is told which goods those are
    bool zimeSvitrkodu[3] = {false, false, false};
    // A layout that draws only EAN2 sets only the second flag, and goods without a valid first
    // code are then not reported.
    try {
        if (const auto l = rep::loadLayout(izkartojums))
            for (const auto& b : l->bands())
                for (const auto& e : b->elements())
                    if (e->kind == rep::ElementKind::Ean13)
                        for (int k = 0; k < 3; ++k)
                            if (e->field.compare(QLatin1String(kEanLauki[k]), Qt::CaseInsensitive) == 0)
                                zimeSvitrkodu[k] = true;
    } catch (const core::Error&) {
        // the designer tells of a layout it cannot read
    }
    QStringList bezSvitrkoda;
    // Supplier names by key, so that each supplier is looked up once however many labels it has.
    QHash<qint64, QString> piegadataji;
    double klientaAtlaide = 0;
    const qint64 atlaidesKlients = nodala != 0 ? klients : (klients > 0 ? klients : 0);
    // The discount belongs to the client and not to the row, so it is read once. It stays 0
    // without a client or when no prices are to be computed.
    if (aprekinatCenas && dizCenas() && atlaidesKlients > 0)
        klientaAtlaide = db::scalar<double>(c, QStringLiteral("SELECT ATLAIDE FROM N_KLIENT WHERE ISN=:K"),
                                            {{"K", atlaidesKlients}});
    // Taken once for the whole run, so all labels show dates counted from the same day even if
    // midnight passes meanwhile.
    const QDate sodien = core::today();
    const QDateTime nulle = db::zeroDateTime();

    for (int r = 0; r < avots->count(); ++r) {
        auto v = [&](int i) { return i >= 0 ? avots->value(r, i) : db::Value(); };
        // A count of 1 or more holds for every row; otherwise the row's own quantity is rounded to
        // a whole number, with halves going to the even one by default: 2.5 gives 2 labels and 3.5
        // gives 4. A quantity of 0.4 gives 0, and the row is left out.
        int n = kopijas >= 1 ? kopijas : int(std::nearbyint(v(iDaudz).toDouble()));
        if (n <= 0) continue;

        // The calculation needs the caller's wish, a function that has been set and a goods key in
        // the rows; without any one of them the statement's price stands.
        const bool cenas = aprekinatCenas && bool(dizCenas()) && iIsn >= 0;
        UzlimesCenas uc;
        double aprekinataCena = v(iCena1).toDouble(); // the statement's own price unless computed
        if (cenas) {
            UzlimesCenuJautajums j;
            j.prece = v(iIsn).toInt64();
            j.klientaAtlaide = klientaAtlaide;
            // A department goes before a client when both are given. With neither, the question
            // carries only the goods item and the discount.
            if (nodala != 0) {
                const QDateTime no = v(iAkcNo).toDateTime();
                // The start of a promotion is used as the price date only when it lies at least 10
                // days after the zero date; an empty or nearly zero date means today.
                j.datums = iAkcNo >= 0 && !v(iAkcNo).isNull() && nulle.daysTo(no) >= 10 ? no.date() : sodien;
                j.cenuVeids = 2;
                j.atslega = nodala;
                j.nodala = nodala;
            } else if (klients > 0) {
                j.cenuVeids = 1;
                j.atslega = klients;
                j.datums = sodien;
            }
            uc = dizCenas()(c, j);
            // The group discount is added with its sign: a price of 10 with -5 gives 9.50, with 5
            // it gives 10.50.
            aprekinataCena = uc.cena * (1 + uc.grupasAtlaide / 100);
            if (nodala == 0) // only a department's labels show the promotion period and old price
                for (int k = 0; k < 16; ++k) {
                    uc.pirmsAkcijas[k] = 0;
                    uc.akcijaNo[k] = uc.akcijaLidz[k] = QDate();
                }
        }

        // One record per label, all alike, since the designer prints the records as they come.
        for (int kop = 0; kop < n; ++kop) {
            t.append();
            for (int i = 0; i < avotaLauki; ++i) {
                const db::Value x = avots->value(r, i);
                // A null is not copied, so the field stays as the new record has it.
                if (x.isNull()) continue;
                db::DataField f = t.field(avots->fieldDef(i).name);
                switch (avots->fieldDef(i).type) {
                case db::FieldType::Integer:
                    f.setValue(x.toInt64());
                    break;
                case db::FieldType::Real:
                    f.setValue(x.toDouble());
                    break;
                case db::FieldType::DateTime:
                case db::FieldType::Blob:
                    f.setValue(x);
                    break;
                default:
                    f.setValue(x.toString());
                }
            }
            // The name is spread over two fields of 26 and 174 characters: one of 30 characters
            // gives the first 26 and the remaining 4. What lies beyond 200 is cut.
            if (iGnos >= 0) {
                const QString g = v(iGnos).toString();
                t.field(u"GNOS_1").setValue(g.left(26));
                t.field(u"GNOS_2").setValue(g.mid(26, 174));
            }
            for (int k = 0; k < 3 && iArt[k] >= 0; ++k) {
                const QString kods = v(iArt[k]).toString();
                const QString svitrkods = EAN13Svitrkods(kods);
                t.field(QString::fromLatin1(kEanLauki[k])).setValue(svitrkods.left(20));
                // Checked only for codes that the layout draws.
                if (zimeSvitrkodu[k] && rep::ean13Digits(svitrkods).isEmpty()) {
                    const QString prece = QStringLiteral("%1 (%2)").arg(
                        iGnos >= 0 ? v(iGnos).toString().trimmed() : QString(),
                        kods.trimmed().isEmpty() ? dizTeksts("QRDesignReport5", QStringLiteral("nav koda"))
                                                 : kods.trimmed());
                    // The goods would come up again with each copy and each further row, so a name
                    // and code already listed are not added twice.
                    if (!bezSvitrkoda.contains(prece)) bezSvitrkoda << prece;
                }
            }
            if (iKom >= 0 && !v(iKom).isNull())
                t.field(u"PREC_KOMENTARSUFT8").setValue(dizKomentarsUtf8(v(iKom).toString()).toUtf8());
            // The price for one unit of LITRAZA: 1.50 at 0.75 gives 2.00. An amount of 0 gives 0
            // instead of a division by it.
            if (iLitr >= 0) {
                const double l = v(iLitr).toDouble();
                for (int k = 1; k <= 16; ++k) {
                    // The first price is the computed one where there is one; prices 2 to 16 come
                    // from the statement as they are.
                    const double cena =
                        k == 1 ? aprekinataCena
                               : v(idx(QStringLiteral("PARDCENA%1").arg(k).toLatin1())).toDouble();
                    t.field(QStringLiteral("CENAPAR%1").arg(k)).setValue(l == 0 ? 0.0 : cena / l);
                }
            }
            // Replaces the price copied from the source. At 12.10 with a rate of 21 the price
            // without tax is 12.10 / 1.21 = 10.00. Neither field is among those added above, so a
            // statement whose prices are computed has to bring both.
            if (cenas) {
                t.field(u"PARDCENA1").setValue(aprekinataCena);
                t.field(u"PARDCENA1BEZPVN").setValue(aprekinataCena / (1 + v(iPvn).toDouble() / 100));
            }
            // Counted from today: 10 days on 05.03. give 15.03., at midnight.
            if (iDer >= 0)
                t.field(u"DERLIDZ").setValue(QDateTime(sodien.addDays(v(iDer).toInt64()), QTime(0, 0)));
            if (iPiegad >= 0) {
                const qint64 k = v(iPiegad).toInt64();
                // A key without a client is remembered too, with an empty name, so it is not asked
                // for again.
                if (!piegadataji.contains(k))
                    piegadataji.insert(
                        k, db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN=:K"),
                                               {{"K", k}}));
                t.field(u"PIEGADAT").setValue(piegadataji.value(k));
            }
            // The arrays count from 0 and the fields from 1. Without a calculation `uc` is as it
            // was created, and an invalid date is stored as the zero date.
            for (int k = 0; k < 16; ++k) {
                const QString nr = QString::number(k + 1);
                t.field(QStringLiteral("AKCIJAS_C") + nr).setValue(uc.akcijasCena[k]);
                t.field(QStringLiteral("PIRMSAKCC") + nr).setValue(uc.pirmsAkcijas[k]);
                t.field(QStringLiteral("AKCIJANO") + nr)
                    .setValue(uc.akcijaNo[k].isValid() ? QDateTime(uc.akcijaNo[k], QTime(0, 0)) : nulle);
                t.field(QStringLiteral("AKCIJALDZ") + nr)
                    .setValue(uc.akcijaLidz[k].isValid() ? QDateTime(uc.akcijaLidz[k], QTime(0, 0)) : nulle);
            }
            t.post();
        }
    }

    QString datuFails;
    try {
        // The name is kept outside the try block so that the message below can show which file
        // failed; it is empty when the file could not even be created.
        datuFails = dizDatuFails();
        t.saveToFile(datuFails);
        // client data: no one but its owner reads it, wherever the folder lies
        QFile::setPermissions(datuFails, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const core::Error& e) {
        zinot(dizTeksts("QRDesignReport1",
                        QStringLiteral("Lūdzu sākumā aizverat redaktoru !!! Neveido failu")) +
              QLatin1Char(' ') + datuFails + QStringLiteral("\nPaziņojums:") + e.message());
        return {};
    }

    // Only a notice: the file is already saved, and the designer is started all the same.
    if (!bezSvitrkoda.isEmpty())
        zinot(dizTeksts("QRDesignReport4",
                        QStringLiteral("Šo preču etiķetēm nebūs svītrkoda, jo preces kods nav "
                                       "derīgs EAN-13 kods (13 cipari ar pareizu kontrolciparu):")) +
              QLatin1Char('\n') + bezSvitrkoda.join(QLatin1Char('\n')));
    const QString programma = KorvelaFails();
    if (!QFileInfo(programma).isFile()) {
        zinot(dizTeksts("QRDesignReport3", QStringLiteral("Nav atrodams palaižamais fails")) +
              QLatin1Char(' ') + QFileInfo(programma).fileName());
        return datuFails;
    }
    // one argument each, as the designer reads them: a minus sign, then the value in quotes
    const QStringList args = {
        QStringLiteral("-\"%1\"").arg(izkartojums), QStringLiteral("-\"%1\"").arg(pdfFails),
        QStringLiteral("-\"%1\"").arg(QDir::toNativeSeparators(datuFails)),
        rezims4 ? QStringLiteral("-4") : QStringLiteral("-3"), QStringLiteral("-%1").arg(TulkosanasValoda())};
    // Has to come before the start, because the designer looks for its texts beside the data file.
    dizTeksti(c, TulkosanasValoda(), datuFails);
    if (gaidit)
        proc::run(programma, args);
    else
        proc::startDetached(programma, args);
    return datuFails;
}

// Writes the goods of the statement as a CSV file and starts the program from the settings with
// `veids` as its only argument. With no program set the file is still written and nothing is
// started; a path that does not exist is reported before any work is done.
void CallAlternartPlZimes(db::Connection& c, const FirmasIestatijumi& f, const UzlimjuVaicajums& vaicajums,
                          int veids, int viensGabala, const DizaineraZinojums& zinot) {
    const QString programma = f.PL_ZIMES_PATH;
    if (!programma.isEmpty() && !QFileInfo::exists(programma)) {
        zinot(dizTeksts("CallAlternartPlZimes1",
                        QStringLiteral("Nav atrodams alternatīvās plauktu zīmes palaižamais fails")) +
              QLatin1Char(' ') + programma + QStringLiteral(" !!!"));
        return;
    }
    try {
        db::DataSet ds(c);
        dizVaicajums(ds, vaicajums);
        ds.open();
        QByteArray csv;
        const int iIsn = ds.fieldIndex(u"ISN"), iDaudz = ds.fieldIndex(u"DAUDZUMS"),
                  iIer = ds.fieldIndex(u"ISIERAKSTS");
        for (int r = 0; r < ds.count(); ++r) {
            auto teksts = [&](int i) { return i >= 0 ? ds.value(r, i).toString() : QString(); };
            // One label per goods item when `viensGabala` is 1, otherwise the row's quantity. A
            // line looks like "125;3;7;", and a column the statement lacks leaves its place empty.
            const QString daudz = viensGabala == 1 ? QStringLiteral("1") : teksts(iDaudz);
            csv += core::toCp1257(teksts(iIsn) + QLatin1Char(';') + daudz + QLatin1Char(';') + teksts(iIer) +
                                  QLatin1Char(';')) +
                   "\r\n";
        }
        // the program reads the fixed name from its temporary folder: that is this run's private one
        const QString mape = DokumentuIzvade::SavaNodosanasMape();
        if (mape.isEmpty()) return;
        // The content becomes visible under the final name only at the commit, so the program
        // cannot meet a half-written file. It is started after that.
        QSaveFile f(QDir(mape).filePath(QStringLiteral("PlauktuZimes.csv")));
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(csv);
        if (!f.commit()) return;
        if (!programma.isEmpty()) proc::startDetachedWithTemp(programma, {QString::number(veids)}, mape);
    } catch (const std::exception&) {
        // the hand-over is best effort: the outside program reports its own trouble
    }
}

// The two failures differ: an empty image means that the text gave no QR modules, a null pointer
// that the image could not be allocated or saved. The caller has to test for both.
std::unique_ptr<QImage> QRKodsBitmap(const QString& teksts, int pikseliModulim, const QString& fails) {
    const auto moduli = rep::qrModulesOfBytes(core::toCp1257(teksts));
    if (moduli.empty()) return std::make_unique<QImage>();
    // A size below 1 counts as 1. With 21 modules and 4 pixels each the image is 84 by 84.
    const int p = qMax(pikseliModulim, 1);
    const int n = int(moduli.size());
    auto img = std::make_unique<QImage>(n * p, n * p, QImage::Format_Indexed8);
    if (img->isNull()) return nullptr;
    // Entry 0 is black and entry 1 white, so a dark module is written as 0 below.
    img->setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < n * p; ++y) {
        // The format has one byte per pixel, but rows may be padded, so the start of each is asked
        // for. At 4 pixels a module, pixels 0 to 3 fall into module 0 and 4 to 7 into module 1.
        uchar* rinda = img->scanLine(y);
        for (int x = 0; x < n * p; ++x)
            rinda[x] = moduli[size_t(y / p)][size_t(x / p)] ? 0 : 1;
    }
    if (!fails.isEmpty() && !img->save(fails, "BMP")) return nullptr;
    return img;
}
