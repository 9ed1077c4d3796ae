#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The checks of Level III: texts compare whole and exactly; only page 1's answers are read as numbers.
namespace level3 {

// Page 1: the numbers expected in Edit3 to Edit11, in that order.
inline constexpr std::array<int, 9> QuestionAnswers {7, 7, 9, 1, 2, 4, 10, 14, 13};

// Page 3: which of CheckBox1 to CheckBox7 lie on figures that are not polygons.
inline constexpr std::array<bool, 7> NotPolygons {true, false, true, false, false, false, true};

// Page 5: every cell holds a blank and its letter, so the twelve joined read " у ч и с ь о т л и ч н о".
inline constexpr QStringView CipherPhrase = u" у ч и с ь о т л и ч н о";

// Page 2: the odd ones out are all found when four of them were counted on this visit.
inline constexpr int OddOnesOut = 4;

// Page 1, in edit order: each read as "0" + text, stopping at the first wrong one; no number throws ConvertError.
bool questionsAnswer(const QStringList &nine);
// Page 2.
bool oddNumbersAnswer(int oddFound);
// Page 3: the seven check boxes in order.
bool polygonsAnswer(const std::array<bool, 7> &checked);
// Page 4: the solution of problem 1, then the two steps of problem 2.
bool solutionsAnswer(const QString &first, const QString &secondStep1, const QString &secondStep2);
// Page 5: the captions of the twelve answer cells, Label25 to Label36.
bool cipherAnswer(const QStringList &twelve);

} // namespace level3
