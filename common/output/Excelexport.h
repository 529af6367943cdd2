#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <thread>
#include <unordered_map>

namespace office {
class XlsxWriter;
}

// What the file writers call of the data module and the shared procedure library, replaceable so
// tests can collect the reports instead of showing them.
struct DokumentuIzvade {
    // The user's report folder: the session sets it at sign-in; a run that writes elsewhere (a hub's
    // files, a test) sets its own and puts the old one back.
    static QString AtskaisuKatalogs;
    static std::function<void(const QString& funkcija, const QString& zinojums)> MyErrorHandle;
    static QString (*TranslateLine)(const QString& logs, const QString& atslega, const QString& teksts);
    static void (*Zinojums)(const QString& teksts); // a message box

    // The report folder, else the user's private working folder.
    static QString Katalogs();
    // The report folder the user has; empty when none is set.
    static QString LietotajaKatalogs();
    // A bare file name goes into the report folder; a name with a folder stays as given. Without a
    // report folder a bare name is a working copy in the private working folder, under a name no
    // other run takes (the same for that name all through this run), removed when the program ends.
    static QString PilnsCels(const QString& faila);
    // A file the user takes elsewhere after the program (a declaration for an authority's system): a
    // bare name goes into the report folder, else into the user's own kept folder (PaliekosaMape), where
    // it outlasts the program under the name given; a name with a folder stays as given.
    static QString PaliekosaisCels(const QString& faila);
    // The user's own folder (0700) of the files that outlast the program when no report folder is set;
    // empty when it cannot be made the user's alone.
    static QString PaliekosaMape();

    // The folder of working copies, only the user's (0700, owned by the user): under XDG_RUNTIME_DIR,
    // else the user's cache folder, and where another user holds that name, a fresh folder of this
    // run's own. DarbaMape overrides it (tests); empty when that one cannot be made private, and a
    // file there then cannot be made and the writer says so.
    static QString DarbaMape;
    static QString DarbaKopijuMape();
    // The folder of working copies, else (it cannot be made private) a path where no file can be made,
    // so a writer there fails and says so instead of writing anywhere else.
    static QString DarbaKatalogs();
    // A working copy of that name in the folder of working copies, whatever report folder the user
    // has: a name of this run's own, the same for that name all through the run, removed at exit.
    static QString DarbaKopija(const QString& faila);
    // A folder of this run's own inside the folder of working copies, for a file an outside program
    // reads under a fixed name: two runs of one user (two windows, two test programs) never hand each
    // other their file. Empty when it cannot be made private. Removed at exit with the working copies.
    static QString SavaNodosanasMape();
    // The report folder, else this run's own folder (SavaNodosanasMape), else a path where no file
    // can be made: for files handed on under a fixed name.
    static QString NodosanasKatalogs();
    // Removes the working copies made so far (at exit, or when a test wants them gone).
    static void DzestDarbaKopijas();
};

// Writes typed rows into the sheets of an .xlsx workbook. Rows wait per sheet in a compact form, in
// a small block in memory and past it in a temporary file (so memory stays flat and
// SelectDouble/UpdateDouble can still reach them), and go into the workbook, written in
// constant-memory mode, at Close. The first sheet's rows also go into the workbook on a thread of
// their own as they gather, so Close has little left to do; when its rows change after all
// (UpdateDouble, the sheet begun again), that workbook is dropped and Close writes it from the rows.
class TExcelExport {
public:
    explicit TExcelExport(const QString& faila);
    ~TExcelExport();
    TExcelExport(const TExcelExport&) = delete;
    TExcelExport& operator=(const TExcelExport&) = delete;

    static constexpr int MaxKolonnas = 1000;
    static constexpr int MaxGarums = 255;
    static constexpr int MaxSunasGarums = 32767; // what one spreadsheet cell holds (memo columns)

    void NewSheet(const QString& lapa);
    // False when all 1000 columns are in use; the column is then not added (and said in Bridinajumi).
    // Kinds 3 and 6 are number cells, 9 and 11 date and date-time cells, 15 long texts, any other
    // text; `maska`, a report's display mask ("#0.000"), is the number format of a number column
    // (whole numbers "0" and others "General" without one). The first row shows `virsraksts` when
    // given (a title as the user sees it), else the column's cleaned name.
    bool AddColumn(const QString& kolonna, int veids, const QString& maska = {},
                   const QString& virsraksts = {});
    // False when no column of the current sheet has that name.
    bool SetValue(const QString& kolonna, const QString& vertiba);
    // The same as SetValue with the number's general form (core::shortestText), without the text when
    // the column is a number column.
    bool SetSkaitlis(const QString& kolonna, double vertiba);
    // An empty cell even in a number column (where an empty value is 0): a figure the source left
    // without a value.
    bool SetTukss(const QString& kolonna);
    // The column's number in this export, -1 when the current sheet has no column of that name: a
    // row of many cells sets them by number, without looking each name up again.
    int KolonnasNr(const QString& kolonna);
    bool SetValue(int kolonnasNr, const QString& vertiba);
    bool SetSkaitlis(int kolonnasNr, double vertiba);
    bool InsertLine();
    bool InsertLineToSheet(const QString& lapa);
    // The value of a column in the first row of the current sheet whose key column equals the key value;
    // 0 when no row matches or on failure (reported).
    double SelectDouble(const QString& lapa, const QString& kolonna, const QString& atslegasKolonna,
                        const QString& atslegasVertiba);
    // Sets the column, rounded to two decimals, in every row of the current sheet whose key column
    // equals the key value. False on failure (reported).
    bool UpdateDouble(const QString& lapa, const QString& kolonna, double vertiba,
                      const QString& atslegasKolonna, const QString& atslegasVertiba);
    // The current sheet takes no rows or changes any more: it goes into the workbook on a thread of
    // its own while the caller reads on, once the sheets before it have gone too. Rows, SelectDouble
    // and UpdateDouble for it fail afterwards, and its name starts no new sheet. A sheet without rows
    // yet is left as it is.
    void LapaPabeigta();
    // Writes the workbook. False, after a report, when the file cannot be written.
    bool Close();
    // Drops the rows without writing anything (an export that failed half-way leaves no file).
    void Atmest();
    // Drops the workbook when the scope ends before pabeigts(): a stop or a fault midway leaves no
    // file, where the writer's end would write the rows so far.
    class AtmestNepabeigtu {
    public:
        explicit AtmestNepabeigtu(TExcelExport& x) : m_x(x) {}
        ~AtmestNepabeigtu() {
            if (!m_viss) m_x.Atmest();
        }
        AtmestNepabeigtu(const AtmestNepabeigtu&) = delete;
        AtmestNepabeigtu& operator=(const AtmestNepabeigtu&) = delete;
        void pabeigts() { m_viss = true; }

    private:
        TExcelExport& m_x;
        bool m_viss = false;
    };

    static QString CleanName(const QString& nosaukums);

    // Close writes every sheet that has columns but got no row as its column row alone, so a run
    // without rows still leaves a whole workbook (by default such a run leaves no file).
    bool TuksasLapas = false;

    // Called as Close writes each row of a sheet into the workbook, with its number (from 1) and the
    // sheet's row count, so a long writing shows its progress (not for sheets that went early). While
    // it is set, rows wait for Close; a sheet whose rows went in before it was set is told once, whole.
    std::function<void(qint64 rinda, qint64 rindas)> Gaita;

    QString FailaNosaukums() const { return m_fails; }
    bool Inerts() const { return m_inerts; }
    // What the writer had to leave out or cut: columns past the 1000th, texts cut to 255 characters
    // (32,767 in memo columns), numbers no sheet holds (NaN, infinity, past 1E308), each with its
    // sheet, column and row.
    const QStringList& Bridinajumi() const { return m_bridinajumi; }
    int NogrieztasVertibas() const { return m_nogrieztas; }
    // Numbers written as empty cells because no sheet holds them; Close says so once.
    int TuksasVertibas() const { return m_tuksas; }

private:
    struct Kolonna {
        QString lapa;
        QString nosaukums;
        QString vertiba;
        int veids = 1;
        QString formats;         // the number format of a number or date column
        QString virsraksts;      // the first row's text; the name when empty
        bool irSkaitlis = false; // the value is `skaitlis`, as its text would read back
        bool tukss = false;      // set empty by SetTukss
        double skaitlis = 0;
    };
    // The columns of one sheet, found by name without a scan.
    struct LapasKolonnas {
        QVector<int> visas;           // into m_kolonnas, in entry order
        QHash<QString, int> pecTira;  // cleaned name -> the first such column
        QHash<QString, int> pecVarda; // the names callers pass, as resolved (-1: none)
    };
    struct Lapa;
    struct Straume;

    QString TabulasVards(const QString& lapa) const { return lapa + QLatin1Char('1'); }
    bool RakstitLapu(office::XlsxWriter& w, Lapa& l, QStringList& bridinajumi, QString& kluda,
                     const std::function<void(qint64, qint64)>* gaita = nullptr) const;
    // The sheet's column names in UTF-8, set as it goes into the workbook.
    void Galva(Lapa& l) const;
    void GaiditDarbu();
    void AtmestRakstitaju();
    // The first sheet's rows into the workbook as they gather: begun once the sheet has a few, ended
    // (the rest handed, the thread joined; false when it failed) or dropped with its workbook.
    void SaktStraumi(Lapa& l);
    bool BeigtStraumi();
    void AtmestStraumi();
    bool IzveidotTabulu();
    Lapa* TekosaTabula();
    int KolonnasIndekss(const Lapa& t, const QString& nosaukums);
    Kolonna* Atrast(int kolonnasNr);
    LapasKolonnas* Kolonnas(const QString& lapa);
    void Kluda(const QString& funkcija, const QString& atslega, const QString& teksts,
               const QString& papildus);
    QString Tirs(const QString& nosaukums);

    QString m_fails;
    bool m_inerts = false;
    bool m_aizverts = false;
    bool m_failsParbaudits = false;
    QString m_lapa;
    int m_tabulaIzveidota = 0;
    QVector<Kolonna> m_kolonnas;
    std::unordered_map<QString, LapasKolonnas> m_lapuKolonnas;
    QString m_tekosasVards; // the sheet m_tekosas belongs to
    LapasKolonnas* m_tekosas = nullptr;
    std::vector<std::unique_ptr<Lapa>> m_lapas; // in the order the tables were created
    QStringList m_bridinajumi;
    int m_nogrieztas = 0;
    int m_tuksas = 0;
    // A number no sheet holds: an empty cell, said in Bridinajumi and once at Close.
    void Netilpst(const Kolonna& k, qint64 rinda, const QString& vertiba);
    QHash<QString, QString> m_tiriNosaukumi;
    // Sheets finished early go into the workbook on m_darbs; the main thread touches the writer and
    // the m_darba… results only after joining it.
    QSet<QString> m_pabeigtas;
    std::vector<std::unique_ptr<Lapa>> m_nodotas; // freed here, not on the worker
    std::unique_ptr<office::XlsxWriter> m_rakstitajs;
    std::unique_ptr<Straume> m_straume;
    bool m_straumeAtmesta = false; // a dropped stream is not begun again
    std::thread m_darbs;
    bool m_darbsOk = true;
    QString m_darbaKluda;
    QStringList m_darbaBridinajumi;
};
