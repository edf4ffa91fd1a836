"""The help topic's links within it: every in-page link leads to an anchor that exists, and the anchor's section
names what the link's text names ("八、命令行计算器" leads to the heading 八、命令行计算器, "回到目录" to the
contents)."""

import html.parser
import re
import sys
import unittest

HELP = sys.argv.pop(1)


class Topic(html.parser.HTMLParser):
    """The anchors with the text of the block (heading or paragraph) each stands in, and every link with its
    text."""

    BLOCKS = {"h1", "h2", "h3", "p", "li", "td"}

    def __init__(self):
        super().__init__()
        self.anchors, self.links = {}, []
        self.block_text, self.block_anchors = None, []
        self.link_target, self.link_text = None, ""

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag in self.BLOCKS:
            self.block_text, self.block_anchors = "", []
        if tag == "a" and "name" in attributes:
            self.block_anchors.append(attributes["name"])
        if tag == "a" and attributes.get("href", "").startswith("#"):
            self.link_target, self.link_text = attributes["href"][1:], ""

    def handle_endtag(self, tag):
        if tag == "a" and self.link_target is not None:
            self.links.append((self.link_target, self.link_text.strip()))
            self.link_target = None
        if tag in self.BLOCKS and self.block_text is not None:
            for name in self.block_anchors:
                self.anchors[name] = self.block_text
            self.block_text, self.block_anchors = None, []

    def handle_data(self, data):
        if self.block_text is not None:
            self.block_text += data
        if self.link_target is not None:
            self.link_text += data


def squeeze(text):
    return re.sub(r"\s+", "", text)


def named(link_text):
    """What a link's text names: "回到目录" (back to the contents) names the contents."""
    return squeeze(link_text).removeprefix("回到")


class HelpLinks(unittest.TestCase):
    def setUp(self):
        self.topic = Topic()
        with open(HELP, encoding="utf-8") as help_file:
            self.topic.feed(help_file.read())

    def test_every_link_lands_on_the_section_its_text_names(self):
        self.assertGreater(len(self.topic.links), 10)
        for target, text in self.topic.links:
            with self.subTest(link=text, target=target):
                self.assertIn(target, self.topic.anchors, "no such anchor")
                self.assertIn(named(text), squeeze(self.topic.anchors[target]))

    def test_the_check_catches_a_link_to_the_wrong_section(self):
        topic = Topic()
        topic.feed('<h2><a name="cli"></a>八、命令行计算器</h2><p>见<a href="#cli">七、命令行计算器</a></p>')
        target, text = topic.links[0]
        self.assertNotIn(named(text), squeeze(topic.anchors[target]))


if __name__ == "__main__":
    unittest.main()
