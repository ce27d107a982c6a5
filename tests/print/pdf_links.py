"""The links of a PDF's pages, read with Debian's python3-pypdf: each one's area (points,
from the top left, as pdftotext gives words) and the index of the page it leads to."""

import pypdf


def _target(reader, dest, pages):
    """The page index a destination leads to: a name, or an explicit array."""
    if isinstance(dest, (str, bytes, pypdf.generic.TextStringObject,
                         pypdf.generic.ByteStringObject)):
        named = reader.named_destinations.get(str(dest))
        return reader.get_destination_page_number(named) if named is not None else None
    dest = dest.get_object()
    if isinstance(dest, pypdf.generic.ArrayObject) and dest:
        return pages.get(dest[0].idnum if hasattr(dest[0], "idnum") else None)
    return None


def links_of(pdf):
    """For each page, its links as ((x0, y0, x1, y1), target page index or None)."""
    reader = pypdf.PdfReader(pdf)
    pages = {page.indirect_reference.idnum: k for k, page in enumerate(reader.pages)}
    result = []
    for page in reader.pages:
        height = float(page.mediabox.height)
        links = []
        for annotation in page.get("/Annots", []) or []:
            annotation = annotation.get_object()
            if annotation.get("/Subtype") != "/Link":
                continue
            dest = annotation.get("/Dest")
            action = annotation.get("/A")
            if dest is None and action is not None:
                action = action.get_object()
                if action.get("/S") == "/GoTo":
                    dest = action.get("/D")
            if dest is None:
                continue
            x0, y0, x1, y1 = (float(v) for v in annotation["/Rect"])
            links.append(((min(x0, x1), height - max(y0, y1), max(x0, x1), height - min(y0, y1)),
                          _target(reader, dest, pages)))
        result.append(links)
    return result


def outline_of(pdf):
    """The outline's titles and the page indices they lead to, top level only."""
    reader = pypdf.PdfReader(pdf)
    return [(item.title, reader.get_destination_page_number(item))
            for item in reader.outline if not isinstance(item, list)]


def page_labels_of(pdf):
    return list(pypdf.PdfReader(pdf).page_labels)


def title_of(pdf):
    metadata = pypdf.PdfReader(pdf).metadata
    return metadata.title if metadata else None
