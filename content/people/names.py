"""Tenants' names.

A name is two rows' parts. The first part is a family name in Chinese and a given name in English,
and the last part the other way round. Given names are women's in the first half of the table.
"""

FAMILY = "林陈王李张刘杨黄赵周吴徐孙马朱胡郭何高罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘蒋蔡余杜叶程苏魏吕丁沈"
GIVEN = """小雨 思琪 欣怡 雨桐 梦瑶 佳宁 若溪 晓月 子涵 诗涵 婉清 可心 语嫣 静怡 小满 安然 秀兰 春燕 美玲 丹 悦 芳 雪 薇
           浩然 子轩 宇航 俊杰 一鸣 嘉树 天佑 明远 志强 建国 文博 家乐 晨阳 大川 小北 思源 立冬 海涛 永康 磊 洋 凯 峰 毅""".split()
ENGLISH_GIVEN = """
    Amy Bella Chloe Daisy Ella Fiona Grace Hazel Ivy June Kate Lily Maya Nora Olive Poppy Rosa Sadie
    Tess Uma Vera Wendy Yara Zoe
    Adam Ben Caleb Dev Eli Felix Gus Hugo Ian Jack Kai Leo Max Noah Omar Pete Quinn Ravi Sam Theo
    Victor Will Yusuf Zack""".split()
ENGLISH_FAMILY = """
    Lin Chen Baker Reed Park Silva Young Hart Novak Joyce Woods Shaw Sun Marsh Patel Hughes Cole
    Hale Gold Rossi Finch Lane Shea Song Tang Ford Hunt Frost Dunn Cruz Penn Zhou Shore Field Dale
    Yuen Pine Jones Kim Yates Diaz Leaf Chang Soto West Lowe Dean Stone""".split()


def build(out):
    parts = zip(FAMILY, ENGLISH_GIVEN, GIVEN, ENGLISH_FAMILY, strict=True)
    out.rows("RenterName", [
        {"id": number, "FirstName": [family, english_given], "LastName": [given, english_family]}
        for number, (family, english_given, given, english_family) in enumerate(parts, 1)])
