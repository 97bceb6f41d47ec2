#!/usr/bin/env python3
"""Writes resources/Campaign/Tutorials.json: the texts each tutorial panel shows,
keyed by the tutorial kind's name, each an object of named text slots."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "..", "resources", "Campaign", "Tutorials.json")

TUTORIALS = {
    "Book": {
        "text": "این کتاب داستان فصل است. با بردن مرحله‌ها، بخش‌های تازهٔ داستان باز می‌شوند.",
    },
    "HiddenWordLootBox": {
        "text": "با پیدا کردن واژه‌های پنهان، صندوق جایزه پر شد. بازش کن و جایزه‌ات را بگیر!",
    },
    "CreateWord": {
        "createFirstWord": "انگشتت را روی حرف‌ها بکش و واژهٔ «ترش» را بساز.",
        "createSecondeWord": "آفرین! حالا واژهٔ «شر» را بساز.",
    },
    "Hint": {
        "text": "گیر کرده‌ای؟ این دکمه یک حرف از جدول را نشانت می‌دهد. این بار رایگان است!",
    },
    "HiddenWordButton": {
        "text": "واژه‌ای ساختی که در جدول نبود؛ یک واژهٔ پنهان! همهٔ واژه‌های پنهان این‌جا جمع می‌شوند.",
    },
    "Meaning": {
        "text": "روی هر واژهٔ جدول بزن تا معنی‌اش را ببینی.",
    },
    "DailyCrossword": {
        "text": "جدول روزانه باز شد! هر روز یک جدول تازه حل کن و امتیاز بگیر.",
    },
    "StartGame": {
        "line1": "سلام! من نوا هستم، طوطی قصه‌گو.",
        "line2": "بادی غریب واژه‌های روستا را با خود برده است.",
        "line2_1": "مردم دیگر نام چیزها را به یاد نمی‌آورند.",
        "line3": "ترانه با کاشی‌های حرف مادربزرگش به راه افتاده است.",
        "line4": "حرف‌ها را کنار هم بچین و واژه بساز.",
        "line5": "هر واژهٔ درست، خانه‌ای از جدول را روشن می‌کند.",
        "line5_1": "جدول که کامل شود، مرحله را برده‌ای.",
        "line6": "آماده‌ای؟ بیا واژه‌ها را برگردانیم!",
        "nextPage": "برای ادامه بزن",
    },
    "playGame": {
        "text": "برای رفتن به مرحلهٔ بعد این‌جا را بزن.",
    },
    "scoreOnline": {
        "text": "نشان ویژه را جمع کردی و امتیازت در جدول روزانه بیشتر شد.",
    },
    "leaderBoard": {
        "text": "امتیازهایت این‌جا ثبت می‌شود. جایگاهت را در میان بازیکنان ببین.",
    },
    "onlineGame": {
        "text": "با بازیکنان دیگر مسابقه بده! هر کس زودتر واژه‌ها را پیدا کند، برنده است.",
    },
    "shop": {
        "text": "در فروشگاه می‌توانی سکه و راهنما بخری.",
    },
    "timeObjective": {
        "text": "این مرحله زمان دارد. پیش از تمام شدن زمان، همهٔ واژه‌ها را پیدا کن.",
    },
    "itemObjective": {
        "text": "زمردهای روی جدول را جمع کن. با روشن کردن خانهٔ زمرد، آن را به دست می‌آوری.",
    },
    "encourage": {
        "text": "آفرین! خیلی خوب پیش می‌روی. همین‌طور ادامه بده.",
    },
}


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(TUTORIALS, f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(f"{len(TUTORIALS)} tutorials")
