#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// Collects lines of ";"-separated values and writes them in one step (code page 1257, CR LF).
// A value holding ";", a quote or a line break is quoted as RFC 4180 does.
class TCSVExport {
public:
    explicit TCSVExport(const QString& faila);

    static constexpr int MaxKolonnas = 1000;

    // False when all 1000 columns are in use (the column is then left out).
    bool AddColumn(const QString& kolonna, int veids);
    // False when no column has that name (compared case-sensitively).
    bool SetValue(const QString& kolonna, const QString& vertiba);
    void InsertLine();
    // Replaces any file of that name; false, after a report, when it cannot be written.
    bool SaveToFile();

    static QString CleanName(const QString& nosaukums);
    QString FailaNosaukums() const { return m_fails; }
    int RinduSkaits() const { return m_rindas; }

private:
    struct Kolonna {
        QString nosaukums;
        QString vertiba;
        int veids = 1;
    };
    QString m_fails;
    QVector<Kolonna> m_kolonnas;
    QVector<QStringList> m_lines;
    int m_rindas = 0;
};

// The code page of the CSV files: the program setting Setup\CSVKodaLapa, 1257 unless it says 65001
// (UTF-8); a missing setting is written as 1257 so that it can be found and changed.
int CsvKodaLapa();
